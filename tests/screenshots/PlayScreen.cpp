/*
 * Takes pictures of the play screen in several window shapes, with two pieces at double scale, and
 * during a recording. Each picture follows a launch at the size it needs, since the window size is
 * fixed by LaunchToPlay.
 */
#include "engine/SoundRecord.h"
#include "support/Play.h"

namespace {

using PlayScreens = RigTest;

TEST_F(PlayScreens, TheKitOnEveryShapeOfScreen) {
    const std::pair<QString, QSize> screens[] = {
        {"play", {1920, 1080}}, {"play-wide", {2000, 1000}}, {"play-ultrawide", ultraWide}};
    for (const auto& [name, size] : screens) {
        LaunchToPlay(*this, size);
        // The picture shows the cymbal half a second after a hit, not at rest.
        TapAt(LivePiece("pop:crash_1").Position());
        Wait(0.5);
        SaveScreenshot(name);
    }
}

TEST_F(PlayScreens, TheKitOnALargeScreenAndPiecesScaledUp) {
    LaunchToPlay(*this, {3840, 2160});
    SaveScreenshot("play-2160");

    LaunchToPlay(*this, {1920, 1080});
    PresetKitV2 snare = KitAt("rock:snare", {-4.2f, 0});
    PresetKitV2 ride = KitAt("rock:ride", {4.2f, 0});
    snare.scale = ride.scale = 2;
    OpenPresetOf(*this, {snare, ride});
    SaveScreenshot("play-scale-2");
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
    // The snare is hit about 0.06 + 0.04 = 0.1 s before the picture and the ride 0.04 s, so the
    // two are caught at different moments of their strokes.
    Wait(0.06);
    TapAt(LivePiece("pop:ride").Position());
    Wait(0.04);
    SaveScreenshot("play-recording");
}

} // namespace
