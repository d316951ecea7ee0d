/*
 * Checks a slide's speed, its reversal midway and which arrival callbacks run.
 */
#include "platform/ui/Slide.h"

#include "support/Rig.h"

namespace {

using SlideTest = RigTest;

TEST_F(SlideTest, GoesAtASteadySpeedAndAnnouncesOnlyTheArrivalThatHappens) {
    LaunchPlatform();
    float share = -1;
    QStringList arrivals;
    ::Slide slide(*Component::Create<Component>(Stage::instance->Canvas()), 0.25f,
                  [&share](float now) { share = now; });

    slide.In([&arrivals] { arrivals << "in"; });
    Step(14);
    EXPECT_NEAR(share, 0.5, 1e-4);
    slide.Out([&arrivals] { arrivals << "first out"; });
    slide.Out([&] {
        arrivals << "out";
        slide.In();
    });
    Step(10);
    // The way takes 30 frames, and a call moves the first one at once: In and 14 frames make 15 of
    // 30, then two Out calls and 10 frames leave 3.
    EXPECT_NEAR(share, 0.1, 1e-4);
    Wait(1);
    EXPECT_EQ(share, 1);
    EXPECT_THAT(arrivals, testing::ElementsAre("out"));
}

} // namespace
