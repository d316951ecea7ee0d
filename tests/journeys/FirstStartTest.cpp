/*
 * Walks one user through a first start: the tutorial, a hit, the metronome, a capture, the
 * settings and a restart that has to bring it all back. It is one long test because its steps
 * build on each other. The first hit is the reference for the captured one, and the tempo, beat,
 * language and stick effect chosen on the way are what the restart is checked for.
 */
#include "engine/DrumManager.h"
#include "support/ShellRig.h"

#include <QDir>

namespace {

using FirstStartJourney = ShellTest;

TEST_F(FirstStartJourney, FromTheTutorialThroughEveryMenuToARestartThatKeepsItAll) {
    skipTutorial = false;
    Launch();
    ASSERT_EQ(Host().NowPanel(), State::tutorial);
    // Turns the tutorial off for later starts, which is why the restart below opens on the play
    // screen.
    Tap("tutorialShowOnStart");
    Back();
    ASSERT_EQ(Canvases().NowCanvas(), Canvas::play);

    const QVector2D drum = DrumManager::instance->drumKits.front()->Position();
    TapAt(drum);
    const Sound hit = Listen(0.3);
    EXPECT_GT(hit.Peak(), 0.05);
    Wait(8);

    // The metronome starts in the menu and goes on behind the play screen.
    OpenMenu();
    ASSERT_EQ(Host().NowPanel(), State::main_menu);
    Tap("tempoUp");
    Tap("beatDown");
    Tap("metronomePlay");
    Back();
    const std::vector<double> clicks = Listen(2.2).Onsets();
    // Stops before clicks[3] is read if too few were heard.
    ASSERT_GE(clicks.size(), 4);
    // From the second click to the fourth is two beats, and at 121 a minute that is about 0.99
    // seconds.
    EXPECT_NEAR(clicks[3] - clicks[1], 2 * 60.0 / 121, 0.02);
    EXPECT_FALSE(Find("btCapture"));

    // A capture starts and ends in the menu; its frame and timer stay while the user plays.
    OpenMenu();
    Tap("metronomePlay");
    Tap("btCapture");
    Back();
    EXPECT_FALSE(Find("btCapture"));
    EXPECT_TRUE(Find("captureFrame"));
    TapAt(drum);
    Wait(1);
    EXPECT_THAT(TextOf("captureTime").toStdString(), testing::StartsWith("00:01."));
    OpenMenu();
    Tap("btCapture");
    EXPECT_FALSE(Find("captureFrame"));
    // It is completed on a thread of its own.
    WaitUntil([this] { return !QDir(DataFolder()).entryList({"*.wav"}).isEmpty(); });
    const QFileInfoList captures = QDir(DataFolder()).entryInfoList({"*.wav"});
    ASSERT_EQ(captures.size(), 1);
    const Sound capture = Sound::Read(captures[0].filePath());
    // The capture began before the hit, so both sounds are cut from their own onset and the same
    // 0.2 seconds are compared.
    const double onset = capture.Onsets().at(0);
    const double hitOnset = hit.Onsets().at(0);
    EXPECT_NEAR(capture.Slice(onset, onset + 0.2).Rms(), hit.Slice(hitOnset, hitOnset + 0.2).Rms(),
                0.2 * hit.Rms());

    Tap("menuSettings");
    EXPECT_FALSE(Find("btCapture"));
    Tap("settingsStick");
    Tap("languageButton");
    Tap("languageGerman");
    EXPECT_EQ(TextOf("title"), "Einstellungen");
    // Both panels are opened from the settings, and Back has to return there. For the tutorial
    // that differs from the first start, where Back led to the play screen.
    for (const auto& [button, panel] :
         {std::pair("settingsCredits", State::credits), std::pair("settingsTutorial", State::tutorial)}) {
        Tap(button);
        EXPECT_EQ(Host().NowPanel(), panel);
        Back();
        EXPECT_EQ(Host().NowPanel(), State::game_settings);
    }
    Back();
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
    Back();
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);

    Launch();
    ASSERT_EQ(Canvases().NowCanvas(), Canvas::play);
    OpenMenu();
    EXPECT_EQ(TextOf("tempoValue"), "121");
    EXPECT_EQ(TextOf("beatValue"), "3");
    Tap("menuSettings");
    EXPECT_EQ(TextOf("title"), "Einstellungen");
    EXPECT_TRUE(Control().StickEffect());
}

} // namespace
