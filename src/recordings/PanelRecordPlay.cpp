/*
 * Replays one stored recording: its touches are read in the background and handed to the drum
 * surface, which the buttons and slider then steer. Show starts Load, which sets loaded only once
 * the surface has the touches. The surface reports back through UpdateMedia and MediaStop, and
 * elapsed time and length are asked of it anew for each drawing. A recording that cannot be found
 * or read ends in Fail with loaded still false.
 */
#include "recordings/PanelRecordPlay.h"

#include "engine/DrumManager.h"
#include "platform/core/Background.h"
#include "platform/core/Log.h"
#include "shell/language/MultiLanguage.h"
#include "state/GameControl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

void PanelRecordPlay::Show(int index) {
    DrumManager& surface = *DrumManager::instance;
    slider->SetValue(0);
    Set(0);
    loaded = false;
    try {
        surface.recordData = GameControl::instance->recordData.drumRecordData.at(index);
    } catch (const std::out_of_range& error) {
        return Fail(error);
    }
    surface.RecordPlayUpdateMedia = WhileAlive(&PanelRecordPlay::UpdateMedia);
    surface.RecordPlayMediaStop = WhileAlive(&PanelRecordPlay::MediaStop);

    txName->SetName(surface.recordData->name);
    StartRoutine(Load(surface.recordData));
}

Routine PanelRecordPlay::Load(RecordingPtr recording) {
    const Background<std::vector<ReplayCursor::Touch>> reading = InBackground([recording] {
        if (!recording->preset)
            throw std::runtime_error("it names no kit");
        return DrumManager::ReplayTouchesOf(*recording);
    });
    try {
        // The try covers both the wait and the hand-over, so a failure of either leaves loaded
        // false and the end time undrawn.
        std::vector<ReplayCursor::Touch> touches = co_await reading;
        DrumManager::instance->RecordPlayShow(std::move(touches));
    } catch (const std::exception& error) {
        Fail(error);
        co_return;
    }
    txEndTime->SetText(ClockText(DrumManager::instance->RecordPlayMaxTime()));
    loaded = true;
}

void PanelRecordPlay::Fail(const std::exception& error) {
    Log::Error(QStringLiteral("Cannot replay the recording: ") + error.what());
    MultiLanguage::instance->SetText(txFailed, MultiLanguage::instance->Language().record_play_failed);
    SetFailed(true);
}

void PanelRecordPlay::Hide() {
    if (DrumManager::instance->IsRecordPlay())
        MediaStop();
    // Guarded, so that a failure to put the surface back does not keep FinishHiding from running.
    Log::Guard([] { DrumManager::instance->RecordPlayHide(); });
    FinishHiding();
}

void PanelRecordPlay::MediaAction() {
    if (!loaded)
        return;
    if (DrumManager::instance->IsRecordPlay())
        MediaPause();
    else
        MediaPlay();
}

void PanelRecordPlay::MediaPlay() {
    btMedia->SetSprite(spPause);
    DrumManager::instance->RecordPlayStart();
}

void PanelRecordPlay::MediaPause() {
    btMedia->SetSprite(spPlay);
    DrumManager::instance->RecordPlayPause();
}

void PanelRecordPlay::MediaStop() {
    btMedia->SetSprite(spPlay);
    DrumManager::instance->RecordPlayStop();
    UpdateMedia();
}

void PanelRecordPlay::MediaForward() {
    if (!DrumManager::instance->IsRecordPlay())
        return;
    DrumManager::instance->RecordPlayForward();
    UpdateMedia();
}

void PanelRecordPlay::MediaBackward() {
    if (!DrumManager::instance->IsRecordPlay())
        return;
    DrumManager::instance->RecordPlayBackward();
    UpdateMedia();
}

void PanelRecordPlay::OnPointerUp() {
    // Cleared before the checks below: left set by an early return, it would keep UpdateMedia from
    // drawing.
    onDrag = false;
    // Closing the panel under the finger takes the press away, which is no seek.
    if (!ActiveInHierarchy() || !loaded)
        return;
    DrumManager& surface = *DrumManager::instance;
    const float share = slider->Value();
    // With no replay running the clock is set here: a share of 0.25 in 120 seconds shows 00:30.
    if (!surface.IsRecordPlay()) {
        surface.RecordPlayPause(share);
        Set(share * surface.RecordPlayMaxTime());
    }
    surface.RecordPlaySet(share);
}

void PanelRecordPlay::UpdateMedia() {
    if (onDrag)
        return;
    const double elapsed = GameClock::Now() - DrumManager::instance->RecordPlayStartTime();
    const double length = DrumManager::instance->RecordPlayMaxTime();
    Set(elapsed);
    // Elapsed 30 of 120 seconds gives 0.25. Past the end the share stays at 1, and a length of 0
    // gives 0 instead of a division by zero.
    slider->SetValue(length > 0 ? static_cast<float>(std::min(elapsed / length, 1.0)) : 0);
}

QString PanelRecordPlay::ClockText(double seconds) {
    // Whole seconds, within what an int holds, like the length in the recording's row.
    const double shown = seconds > 0 && std::isfinite(seconds) ? std::min(seconds, double(INT_MAX)) : 0;
    // Negative, infinite and NaN input is 0 by now. 83.9 is cut to 83 and reads 01:23; 6000 reads
    // 100:00.
    const int whole = static_cast<int>(shown);
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}

// The QPointer turns null when the panel is destroyed, so a late call from the surface does
// nothing.
VoidDelegate PanelRecordPlay::WhileAlive(void (PanelRecordPlay::*action)()) {
    return [panel = QPointer(this), action] {
        if (panel)
            std::invoke(action, *panel);
    };
}
