/*
 * Checks when the rating prompt appears and what its answers lead to, with scripted links and a
 * scripted store review in place of the device's own. A prompt comes either from the settings or
 * from a return to play that is due by both time and count. A successful rating is stored, so
 * later launches do not ask again.
 */
#include "support/ScriptedDevice.h"
#include "support/ShellRig.h"

#include <QSignalSpy>

namespace {

class RateTest : public ShellTest {
protected:
    using Error = StoreReview::ErrorCode;

    void OpenPrompt() {
        Launch();
        OpenSettings();
        Tap("settingsRate");
    }

    /// From any screen: into the editor and out again with the counter at a value that makes it due.
    void ReturnToPlayAfter(double seconds) {
        Skip(seconds);
        Canvases().ShowEdit();
        Settle();
        // The count is set while the editor is open, so the Back below is the return that would
        // make it 10.
        Control().SetPlayScreenReturnCount(9);
        Back();
    }
};

TEST_F(RateTest, WhenDueItStandsInForThePlayScreenAndLaterRestsItForAnHour) {
    Launch();
    ReturnToPlayAfter(2700);
    EXPECT_EQ(Host().NowPanel(), State::rate);
    // The prompt took the place of the play screen, so this return was not counted.
    EXPECT_EQ(Control().PlayScreenReturnCount(), 9);
    EXPECT_EQ(TextOf("dialogTitle"), "Enjoying the App?");

    Back();
    EXPECT_EQ(Host().NowPanel(), State::game_settings);
    // 3500 s is short of the hour, so play opens and the count reaches 10. Another 101 s makes
    // 3601 s, and the prompt is due again.
    ReturnToPlayAfter(3500);
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
    EXPECT_EQ(Control().PlayScreenReturnCount(), 10);
    ReturnToPlayAfter(101);
    EXPECT_EQ(Host().NowPanel(), State::rate);
}

TEST_F(RateTest, RateNowOpensTheStoreAndIsRememberedWithNoOtherSave) {
    ScriptedLinks links;
    OpenPrompt();
    Tap("yes");
    EXPECT_THAT(links.opened, testing::ElementsAre("market://details?id=com.corvalo.pulsara"));
    EXPECT_EQ(Host().NowPanel(), State::game_settings);

    Launch();
    // The same wait and count brought up the prompt before; now the remembered rating keeps it
    // away.
    ReturnToPlayAfter(2700);
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
}

TEST_F(RateTest, WithoutAStoreThePromptStaysAndItsLinkLogsOneLine) {
    OpenPrompt();
    EXPECT_EQ(Host().NowPanel(), State::rate);
    Tap("yes");
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(RateTest, OnlyAReviewThatGoesThroughClosesThePromptAndIsNotAskedForAgain) {
    ScriptedStoreReview store;
    OpenPrompt();
    const QSignalSpy interstitials(&Canvases(), &CanvasManager::interstitialWanted);
    // A review has two stages. The step between them lets the answer to the request arrive, so
    // that the launch has begun before it is resolved.
    const auto answer = [&](Error request, Error launch) {
        store.request.Resolve({request, "token"});
        Step();
        store.launch.Resolve(launch);
        Settle();
    };
    for (const auto& [request, launch] :
         {std::pair(Error::requestFailed, Error::none), std::pair(Error::none, Error::launchFailed)}) {
        answer(request, launch);
        EXPECT_EQ(Host().NowPanel(), State::rate);
        EXPECT_FALSE(Control().HasRateDozavuVuzirerod());
        // Closing and reopening the prompt starts a new request, which the next round can answer.
        Tap("no");
        Tap("settingsRate");
    }
    answer(Error::none, Error::none);
    EXPECT_EQ(Host().NowPanel(), State::game_settings);
    // Three rounds give two launches, because the first one failed at its request.
    EXPECT_THAT(store.launchedWith, testing::ElementsAre("token", "token"));
    EXPECT_EQ(interstitials.size(), 1);

    OpenPrompt();
    // The count is still 3, one for each round, so this last prompt sent no request.
    EXPECT_EQ(store.requestCount, 3);
}

} // namespace
