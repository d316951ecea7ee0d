#include "recordings/PanelRecordPlay.h"

#include "engine/DrumManager.h"
#include "platform/core/Background.h"
#include "platform/core/Log.h"
#include "state/GameControl.h"

#include <algorithm>
#include <cmath>

void PanelRecordPlay::Show(int index) {
    DrumManager& surface = *DrumManager::instance;
    surface.recordData = GameControl::instance->recordData.drumRecordData.at(index);
    surface.RecordPlayUpdateMedia = WhileAlive(&PanelRecordPlay::UpdateMedia);
    surface.RecordPlayMediaStop = WhileAlive(&PanelRecordPlay::MediaStop);

    txName->SetName(surface.recordData->name);
    slider->SetValue(0);
    Set(0);
    loaded = false;
    StartRoutine(Load(surface.recordData));
}

Routine PanelRecordPlay::Load(RecordingPtr recording) {
    std::future<std::vector<ReplayCursor::Touch>> reading = InBackground<std::vector<ReplayCursor::Touch>>(
        [recording] { return DrumManager::ReplayTouchesOf(*recording); });
    do
        co_await NextFrame();
    while (!IsReady(reading));
    DrumManager::instance->RecordPlayShow(reading.get());
    txEndTime->SetText(ClockText(DrumManager::instance->RecordPlayMaxTime()));
    loaded = true;
}

void PanelRecordPlay::Hide() {
    if (DrumManager::instance->IsRecordPlay())
        MediaStop();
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
    onDrag = false;
    // Closing the panel under the finger takes the press away, which is no seek.
    if (!ActiveInHierarchy() || !loaded)
        return;
    DrumManager& surface = *DrumManager::instance;
    const float share = slider->Value();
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
    slider->SetValue(length > 0 ? static_cast<float>(std::min(elapsed / length, 1.0)) : 0);
}

QString PanelRecordPlay::ClockText(double seconds) {
    const double shown = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    return QString::asprintf("%02d:%02d", static_cast<int>(std::min(shown / 60, 99.0)),
                             static_cast<int>(std::fmod(shown, 60)));
}

VoidDelegate PanelRecordPlay::WhileAlive(void (PanelRecordPlay::*action)()) {
    return [panel = QPointer(this), action] {
        if (panel)
            std::invoke(action, *panel);
    };
}
