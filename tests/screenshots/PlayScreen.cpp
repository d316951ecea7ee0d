#include "engine/SoundRecord.h"
#include "support/Play.h"

namespace {

using PlayScreens = RigTest;

TEST_F(PlayScreens, TheKitOnEveryShapeOfScreen) {
    const std::pair<QString, QSize> screens[] = {
        {"play", {1920, 1080}}, {"play-wide", {2000, 1000}}, {"play-ultrawide", ultraWide}};
    for (const auto& [name, size] : screens) {
        LaunchToPlay(*this, size);
        TapAt(LivePiece("pop:crash_1").Position());
        Wait(0.5);
        SaveScreenshot(name);
    }
}

TEST_F(PlayScreens, RecordingWithSticksOnATablet) {
    LaunchToPlay(*this, {1440, 1080});
    GameControl::instance->SetStickEffect(true);
    DrumManager::instance->SetModePlay();
    SoundRecord::instance->SetButtonShown(true);
    Tap("btCapture");
    Tap("recordKey");
    Wait(3);
    TapAt(LivePiece("pop:snare").Position());
    Wait(0.06);
    TapAt(LivePiece("pop:ride").Position());
    Wait(0.04);
    SaveScreenshot("play-recording");
}

} // namespace
