/*
 * Checks how the play, edit and panel canvases follow one another, and what panels do when they
 * load slowly, fail or end late. The tests drive the host directly or by taps and the back key,
 * then read the canvas, the panel and the live template count. Settle stands between an opener and
 * its check, and is left out where a press has to arrive during loading.
 */
#include "engine/DrumManager.h"
#include "support/ShellRig.h"

namespace {

using CanvasTest = ShellTest;
using Mode = DrumManager::Mode;

TEST_F(CanvasTest, EachScreenSetsTheSurfacesModeAndOnlyTheWayFromTheEditorCountsAsAReturn) {
    Launch();
    QString banner;
    QObject listener;
    QObject::connect(&Canvases(), &CanvasManager::bannerShown, &listener, [&] { banner += '+'; });
    QObject::connect(&Canvases(), &CanvasManager::bannerHidden, &listener, [&] { banner += '-'; });
    // Reading the state also empties the banner string, so each expectation sees just the signals
    // sent since the one before.
    const auto now = [&] {
        return std::tuple(Canvases().NowCanvas(), DrumManager::instance->NowMode(),
                          Control().PlayScreenReturnCount(), std::exchange(banner, {}));
    };
    EXPECT_EQ(now(), std::tuple(Canvas::play, Mode::play, 1, ""));
    Back();
    EXPECT_EQ(now(), std::tuple(Canvas::edit, Mode::edit, 1, "-"));
    Back();
    EXPECT_EQ(now(), std::tuple(Canvas::play, Mode::play, 2, "+"));
    OpenSettings();
    EXPECT_EQ(now(), std::tuple(Canvas::panel, Mode::other, 2, "-"));
    // The first press leads from the settings to the menu, the second to play. The count stays at
    // 2, because this way did not pass through the editor.
    Back();
    Back();
    EXPECT_EQ(now(), std::tuple(Canvas::play, Mode::play, 2, "+"));
    // Asking for play while it is already showing raises the count from 2 to 3 but sends no banner
    // signal.
    Canvases().ShowPlay();
    EXPECT_EQ(now(), std::tuple(Canvas::play, Mode::play, 3, ""));

    // The count outlives a launch: 3 goes on to 4 and does not restart at 1.
    Launch();
    EXPECT_EQ(Control().PlayScreenReturnCount(), 4);
}

TEST_F(CanvasTest, ASecondOpenerAndTheBackKeyDoNothingWhileAPanelLoads) {
    Launch();
    const int instances = Templates::instance->LiveCount();
    // Ten frames of delay keep a panel loading long enough for the second call to meet the first.
    Templates::instance->SetSchedule({.delayFrames = 10});
    Host().ShowGameMenu();
    Host().ShowGameMenu();
    Settle();
    Host().ShowGameMenu();
    Settle();
    EXPECT_EQ(FindAll<Panel>().size(), 1);

    // No Settle follows the tap, so the back key arrives while the settings are still on their way
    // and must be ignored.
    TapAt(PointOf(Get("menuSettings")));
    Back();
    EXPECT_EQ(Host().NowPanel(), State::game_settings);
    Back();
    Back();
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
    EXPECT_EQ(Templates::instance->LiveCount(), instances);
}

TEST_F(CanvasTest, APanelThatCannotOpenLogsOneLineAndLeadsToPlay) {
    schedule.failing = {"GameSettingsLayout"};
    Launch();
    OpenSettings();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);

    Host().ShowDrumKitDelete(999);
    Settle();
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
    // The menu must be the sole panel now, which shows that neither failed opening left one
    // behind.
    OpenMenu();
    EXPECT_EQ(FindAll<Panel>().size(), 1);
}

TEST_F(CanvasTest, ThePieceDialogsNameThePieceActOnYesAloneAndLeadToTheEditor) {
    Launch();
    const auto& pieces = DrumManager::instance->drumKits;
    const auto count = pieces.size();
    // The name is copied, because after the deletion index 2 stands for another piece.
    const QString name = pieces[2]->drumKitName;
    const auto ask = [this](void (CanvasPanel::*opener)(int)) {
        (Host().*opener)(2);
        Settle();
    };

    ask(&CanvasPanel::ShowDrumKitDelete);
    EXPECT_EQ(TextOf("dialogContent"), "Are you sure you want to delete this drum?\n" + name);
    Back();
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::edit);
    ask(&CanvasPanel::ShowDrumKitDelete);
    Tap("no");
    EXPECT_EQ(pieces.size(), count);

    pieces[2]->SetAngle(40);
    ask(&CanvasPanel::ShowDrumKitReset);
    EXPECT_EQ(TextOf("dialogTitle"), "Reset Drum");
    Tap("yes");
    EXPECT_EQ(pieces[2]->Angle(), 0);

    ask(&CanvasPanel::ShowDrumKitDelete);
    Tap("yes");
    // The list is a reference to the live kit, so its size drops at once and the next piece moves
    // up to index 2.
    EXPECT_EQ(pieces.size(), count - 1);
    EXPECT_NE(pieces[2]->drumKitName, name);
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::edit);
}

TEST_F(CanvasTest, TheWaitForADownloadLeadsToTheMenuUnlessTheUserHasLeftIt) {
    Launch();
    Host().AwaitDownload()(std::nullopt);
    Settle();
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
    EXPECT_FALSE(Find("downloadWait"));
    Back();

    const CanvasPanel::DownloadEnd first = Host().AwaitDownload();
    Tap("downloadBack");
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
    Back();
    const CanvasPanel::DownloadEnd second = Host().AwaitDownload();
    // This ends the first wait, which the user has already left. It must not close the second one,
    // which is open now.
    first(0);
    Settle();
    EXPECT_TRUE(Find("downloadWait"));
    Back();
    second(0);
    Settle();
    EXPECT_EQ(Host().NowPanel(), State::main_menu);
}

} // namespace
