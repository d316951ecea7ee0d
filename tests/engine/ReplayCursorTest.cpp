/*
 * Drives a replay cursor with a hand-made clock and checks which touches come out and where the
 * cursor then stands. The clock `now` starts at 100 and runs on from one Run to the next, also
 * while the cursor is paused or stopped, so an expectation depends on the calls before it.
 */
#include "engine/ReplayCursor.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Replay : public testing::Test {
protected:
    /// Each touch carries its time as its x.
    void Load(std::initializer_list<float> times) {
        std::vector<ReplayCursor::Touch> touches;
        for (const float time : times)
            touches.push_back({{time, 0}, time});
        cursor.Load(touches, now);
    }

    /// The touches that play in that time, at eight frames a second.
    std::vector<float> Run(double seconds) {
        std::vector<float> played;
        // An eighth is exact in binary, so the clock gathers no rounding error and elapsed times
        // can be compared for equality.
        for (const double end = now + seconds; now < end;) {
            if (const auto point = cursor.TakeDue(now += 0.125))
                played.push_back(point->x());
        }
        return played;
    }

    double Elapsed() const { return now - cursor.StartTime(); }

    ReplayCursor cursor;
    double now = 100;
};

TEST_F(Replay, PlaysOneTouchAFrameOnceItsTimeHasPassed) {
    Load({1, 1, NAN, 2});
    EXPECT_THAT(Run(3), IsEmpty());
    cursor.Start(now);
    // A touch at 1 is not yet due at exactly 1. It plays a frame later, at 1.125, and its twin at
    // 1.25.
    EXPECT_THAT(Run(1), IsEmpty());
    EXPECT_THAT(Run(0.125), ElementsAre(1));
    EXPECT_THAT(Run(2), ElementsAre(1, 2));
    EXPECT_TRUE(cursor.IsPastTheEnd());
}

TEST_F(Replay, ResumesWithTheTouchBeforeThePauseAndStopsToTheStart) {
    Load({1, 2, 4});
    cursor.Start(now);
    Run(2.5);
    cursor.Pause(now);
    EXPECT_THAT(Run(30), IsEmpty());
    cursor.Start(now);
    EXPECT_THAT(Run(1.5), ElementsAre(2));
    cursor.Stop(now);
    Run(30);
    cursor.Start(now);
    EXPECT_THAT(Run(5), ElementsAre(1, 2, 4));
}

TEST_F(Replay, SeeksWhileRunningAndWhileStopped) {
    Load({1, 3, 6, 8});
    cursor.PauseAt(0.5f);
    cursor.Start(now);
    EXPECT_EQ(Elapsed(), 4);
    cursor.Seek(1, now);
    // The seek to 1 left the cursor at 4, so this run ends at 6.5. The touch at 3, the last one
    // before 4, plays first.
    EXPECT_THAT(Run(2.5), ElementsAre(3, 6)) << "there is nothing to seek to at the very end";
    cursor.Seek(0, now);
    EXPECT_THAT(Run(1.5), ElementsAre(1));

    cursor.Stop(now);
    cursor.PauseAt(1);
    Run(30);
    cursor.Start(now);
    EXPECT_THAT(Run(1), ElementsAre(8)) << "a start at the end must not fire all touches in a burst";
}

TEST_F(Replay, SkipsFiveSecondsWhereThereIsATouchToGoTo) {
    Load({1, 3, 9, 12});
    cursor.Start(now);
    Run(2);
    cursor.SkipForward();
    EXPECT_EQ(Elapsed(), 7);
    // From 7 this would land on 12, with no touch left after it. The cursor stays, and three
    // seconds reach 10.
    cursor.SkipForward();
    EXPECT_THAT(Run(3), ElementsAre(9));
    cursor.SkipBackward(now);
    EXPECT_EQ(Elapsed(), 5);
    EXPECT_THAT(Run(8), ElementsAre(3, 9, 12));
}

TEST_F(Replay, ASkipBackNearTheBeginningGoesToTheStartEvenAfterAPause) {
    Load({1, 2, 20});
    cursor.PauseAt(0.5f);
    cursor.Start(now);
    cursor.Seek(0.075f, now);
    // 0.075 of 20 seconds is 1.5, and five less would lie before the start.
    cursor.SkipBackward(now);
    EXPECT_EQ(Elapsed(), 0);
    EXPECT_THAT(Run(3), ElementsAre(1, 2));
}

} // namespace
