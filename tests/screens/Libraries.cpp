/*
 * Registers the screens of the preset and recording lists, their dialogs and the replay panel.
 * Where a screen needs recordings, a separate function stocks them before the list or panel opens.
 * Via then turns a list and a button name into an opener, so the dialogs need no functions of
 * their own.
 */
#include "engine/DrumManager.h"
#include "recordings/PanelRecordPlay.h"
#include "shell/CanvasManager.h"
#include "support/Screens.h"
#include "support/Stock.h"

namespace {

CanvasPanel& Host() {
    return *CanvasManager::instance->canvasPanel;
}

void OpenPresets(Rig& rig) {
    Host().ShowMainPresetLoad();
    rig.Settle();
}

void OpenRecordings(Rig& rig) {
    Host().ShowRecordingLoad();
    rig.Settle();
}

// Covers short and long names, lengths from 24 to 3725 seconds, and local, shared and premium
// origins. The first one matters most, since Via taps the buttons of the first item.
void StockRecordings(Rig&) {
    Stock::Recording("Shuffle in the kitchen", {0.5, 1, 2, 9, 24});
    Stock::Recording("REC-20250314-0930", {187});
    DrumRecordDataV2& shared = Stock::Recording("夜のセッション", {65});
    shared.online_id = 1;
    shared.online_user_name = "Haruka";
    DrumRecordDataV2& premium = Stock::Recording("Double bass drum workout, all the way up to 220", {3725});
    premium.online_id = 2;
    premium.online_user_name = "Åse Lindqvist";
    premium.online_is_premium = true;
    Stock::Recordings(6);
}

/// Opens a list and taps that button of its first item.
auto Via(void (*openList)(Rig&), const char* button) {
    return [=](Rig& rig) {
        openList(rig);
        rig.Tap(button);
    };
}

void OpenReplay(Rig& rig) {
    Via(OpenRecordings, "load")(rig);
    // Moves the replay to 40 percent, so that the clock and bar show progress: 9.6 of 24 seconds,
    // or about 8000 of 20000.5 in the long recording.
    rig.TapAt(rig.PointOf(rig.Get("seek"), {0.4, 0.5}));
}

void OpenReplayThatCannotBeRead(Rig& rig) {
    Host().ShowRecordPlay(0);
    rig.Settle();
    // The failure may come some frames after the panel opens. The error it logs is expected here,
    // so it is taken out of the log.
    rig.WaitUntil([&rig] { return rig.Get<PanelRecordPlay>().Failed(); });
    rig.log.TakeErrors();
}

void StopRecording(Rig& rig) {
    DrumManager::instance->StartRecording();
    // One touch between start and stop, so the recording is not empty when the panel asks about
    // it.
    rig.TapAt(Stock::SnarePoint());
    DrumManager::instance->StopRecording();
    Host().ShowRecorStop();
}

const Screens::Registration libraries{
    {"presets", OpenPresets},
    {"preset_new", [](Rig&) { Host().ShowPresetNew(); }},
    {"preset_duplicate", Via(OpenPresets, "duplicate")},
    {"preset_delete", Via(OpenPresets, "delete")},
    {"recordings", OpenRecordings, StockRecordings},
    {"recordings_empty", OpenRecordings},
    {"recording_rename", Via(OpenRecordings, "rename"), StockRecordings},
    {"recording_delete", Via(OpenRecordings, "delete"), StockRecordings},
    {"recording_replay", OpenReplay, StockRecordings},
    {"recording_replay_hours", OpenReplay,
     [](Rig&) {
         Stock::Recording("All night long", {1, 20000.5});
     }},
    {"recording_replay_failed", OpenReplayThatCannotBeRead,
     [](Rig&) { Stock::Recording("Shuffle in the kitchen", {1}).preset = nullptr; }},
    {"recording_stop", StopRecording},
};

} // namespace
