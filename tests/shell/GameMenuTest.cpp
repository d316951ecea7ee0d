/*
 * Taps the metronome's buttons in the menu and compares the tempo, beat, volume and play icons
 * after each tap, then once more after the menu is reopened.
 */
#include "shell/MediaPlayerView.h"
#include "support/ShellRig.h"

namespace {

using GameMenuTest = ShellTest;

TEST_F(GameMenuTest, TheMetronomesButtonsShowWhatTheyStore) {
    Launch();
    OpenMenu();
    const auto shown = [this] {
        const auto& view = Get<MediaPlayerView>();
        return QStringList{view.txTempo->Text(), view.txBeat->Text(), view.imgMetronomeVolume->Sprite(),
                           view.btPlayMetronome->Sprite()}
            .join(' ');
    };
    EXPECT_EQ(shown(), "120 4 volume_up play_arrow");

    // The steps build on each other, so their order matters. The volume goes from up to mute, then
    // to down, and stays there for the last step.
    const std::pair<const char*, const char*> steps[] = {
        {"tempoUp", "121 4 volume_up play_arrow"},
        {"tempoDown", "120 4 volume_up play_arrow"},
        {"beatDown", "120 3 volume_up play_arrow"},
        {"beatUp", "120 4 volume_up play_arrow"},
        {"metronomeVolume", "120 4 volume_mute play_arrow"},
        {"metronomeVolume", "120 4 volume_down play_arrow"},
        {"metronomePlay", "120 4 volume_down pause"},
    };
    for (const auto& [button, expected] : steps) {
        Tap(button);
        EXPECT_EQ(shown(), expected) << button;
    }

    // The menu is closed and opened again, so the values must come from what was stored, not from
    // the old view.
    Tap("menuBack");
    OpenMenu();
    EXPECT_EQ(shown(), "120 4 volume_down pause");
}

} // namespace
