/*
 * Plays stored recordings through the replay panel and checks its clock, seek bar and buttons, as
 * well as what is left behind when it closes. Most tests go through OpenReplayOf, which stores one
 * recording with the given touch times and opens it. Time is virtual, so the waits between taps
 * decide exactly what the clock must read.
 */
#include "engine/DrumManager.h"
#include "recordings/PanelRecordPlay.h"
#include "support/Play.h"
#include "support/ShellRig.h"
#include "support/Stock.h"

#include <cmath>

namespace {

class ReplayPanelTest : public ShellTest {
protected:
    void OpenReplayOf(const std::vector<float>& times) {
        LaunchToPlay(*this);
        // The time of 999 is at odds with the touches on purpose: the panel has to take its length
        // from the last touch.
        Stock::Recording("Groove", times).SetTime(999);
        Host().ShowRecordPlay(0);
        Settle();
    }

    // Gives the times 1, 2 and so on up to last, so the recording is last seconds long.
    static std::vector<float> EverySecondUpTo(int last) {
        std::vector<float> times(last);
        std::iota(times.begin(), times.end(), 1);
        return times;
    }

    /// With no time for settling, so that the clock can be read.
    void Hit(const QString& name) { TapAt(PointOf(Get(name))); }
    Slider& Seek() const { return Get<Slider>("seek"); }
    /// A tap on the middle of the seek bar moves the clock there, and a second of play moves it on by one.
    void ExpectATapOnTheMiddleAndASecondToShow(const char* middle, const char* aSecondOn) {
        Tap("seek");
        EXPECT_EQ(TextOf("clock"), middle);
        Hit("playPause");
        Wait(1);
        EXPECT_EQ(TextOf("clock"), aSecondOn);
    }
    QString ButtonIcon() const { return Get<PanelRecordPlay>().btMedia->Sprite(); }
};

TEST(ReplayClock, CountsMinutesWithoutEnd) {
    // Negative and undefined times read as zero, and fractions are dropped: 6005.5 is 100 minutes
    // and 5 seconds. A time too large for an int stops at 2147483647 seconds, which is 35791394
    // minutes and 7 seconds.
    const std::pair<double, const char*> cases[] = {
        {-3, "00:00"},   {NAN, "00:00"},     {9.9, "00:09"},      {83.4, "01:23"},      {3600, "60:00"},
        {5999, "99:59"}, {6005.5, "100:05"}, {20000.5, "333:20"}, {1e30, "35791394:07"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PanelRecordPlay::ClockText(seconds), text) << seconds;
}

TEST_F(ReplayPanelTest, SkipsOnlyWhileRunningAndRewindsAtTheEnd) {
    OpenReplayOf(EverySecondUpTo(12));
    EXPECT_EQ(TextOf("name"), "Groove");
    EXPECT_EQ(TextOf("length"), "00:12") << "up to the last touch";
    Tap("forward");
    EXPECT_EQ(TextOf("clock"), "00:00");

    Hit("playPause");
    Wait(2.5);
    Hit("forward");
    // 2.5 seconds of play and a skip of 5 make 7.5, shown as 00:07.
    EXPECT_EQ(TextOf("clock"), "00:07");
    EXPECT_NEAR(Seek().Value(), 7.5 / 12, 0.01);
    EXPECT_EQ(ButtonIcon(), "pause");

    // 7.5 + 5 passes the end at 12, so the panel goes back to the start and waits to be played
    // again.
    Wait(5);
    EXPECT_EQ(TextOf("clock"), "00:00");
    EXPECT_EQ(Seek().Value(), 0);
    EXPECT_EQ(ButtonIcon(), "play_arrow");
}

TEST_F(ReplayPanelTest, AHeldSliderStandsStillAndSeeksWhenItIsLetGo) {
    OpenReplayOf(EverySecondUpTo(61));
    Hit("playPause");
    Wait(1.5);
    Press(0, PointOf(Seek()));
    Wait(2);
    // Under the finger the bar already stands at the middle, but the clock keeps the 1.5 seconds
    // played before the press.
    EXPECT_EQ(TextOf("clock"), "00:01");
    EXPECT_NEAR(Seek().Value(), 0.5, 0.005);
    Release(0);
    Wait(1);
    // Letting go seeks to half of 61, which is 30.5, and one more second makes 31.5.
    EXPECT_EQ(TextOf("clock"), "00:31");

    Hit("stop");
    EXPECT_EQ(TextOf("clock"), "00:00");
    ExpectATapOnTheMiddleAndASecondToShow("00:30", "00:31");
}

TEST_F(ReplayPanelTest, ARecordingOfHoursShowsAllItsMinutes) {
    OpenReplayOf({1, 20000.5});
    EXPECT_EQ(TextOf("length"), "333:20");
    // Half of 20000.5 is 10000.25 seconds: 166 minutes and 40 seconds.
    ExpectATapOnTheMiddleAndASecondToShow("166:40", "166:41");
}

TEST_F(ReplayPanelTest, ARecordingThatCannotBeReadSaysSoAndLeadsBack) {
    LaunchToPlay(*this);
    Stock::Recording("Without its kit", {1, 2}).preset = nullptr;
    const int piecesBefore = static_cast<int>(DrumManager::instance->drumKits.size());
    struct Case {
        const char* what;
        int index;
    };
    // Only index 0 is stocked, so 7 stands for a recording that is gone, while the one at 0 has
    // lost its preset.
    for (const auto& [what, index] : {Case{"vanished", 7}, Case{"damaged", 0}}) {
        SCOPED_TRACE(what);
        Host().ShowRecordPlay(index);
        Settle();
        WaitUntil([this] { return Get<PanelRecordPlay>().Failed(); });
        EXPECT_EQ(TextOf("replayFailed"), "This recording could not be read.");
        for (const char* control : {"playPause", "forward", "backward", "stop", "seek"})
            EXPECT_EQ(Find(control), nullptr) << control;
        // Taking the errors empties the log, so the second case again finds exactly one.
        const QStringList errors = log.TakeErrors();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith("Cannot replay the recording: ")) << errors[0].toStdString();
        Tap("back");
        EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
        EXPECT_EQ(static_cast<int>(DrumManager::instance->drumKits.size()), piecesBefore);
    }
}

TEST_F(ReplayPanelTest, ARecordingOfNoLengthShowsNoProgress) {
    OpenReplayOf({0});
    Hit("playPause");
    // Checked before each step, because a share of a zero length could be undefined for just a
    // frame, and that would not equal 0.
    for (int frame = 0; frame < 12; ++frame, Step())
        EXPECT_EQ(Seek().Value(), 0);
    EXPECT_FALSE(DrumManager::instance->IsRecordPlay());
}

TEST_F(ReplayPanelTest, ClosingInMidReplayEndsIt) {
    OpenReplayOf({3, 4});
    Hit("playPause");
    // The bar is still held when the panel closes, and the finger lifts only afterwards. That late
    // release must not start the replay again.
    Press(0, PointOf(Seek(), {0.1, 0.5}));
    Back();
    Release(0);
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
    // The touches at 3 and 4 were still to come, so silence shows that the replay ended with the
    // panel.
    EXPECT_EQ(Listen(4).Peak(), 0);
}

TEST_F(ReplayPanelTest, ClosingTakesTheRecordingsPiecesAwayEvenWhenNoPresetIsLeft) {
    OpenReplayOf({1});
    ASSERT_FALSE(DrumManager::instance->drumKits.empty());
    // With the presets gone there is no kit to go back to, and the recording's pieces must leave
    // all the same.
    GameControl::instance->SetPresets({});
    Back();
    EXPECT_TRUE(DrumManager::instance->drumKits.empty());
}

} // namespace
