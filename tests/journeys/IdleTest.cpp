/*
 * Launches the app, checks the window title and expects two grabs two seconds apart to be
 * identical.
 */
#include "support/Rig.h"

namespace {

using IdleJourney = RigTest;

TEST_F(IdleJourney, TheAppOpensItsWindowAndThenStandsStill) {
    Launch();
    Wait(2);
    EXPECT_EQ(Stage::instance->Window().title(), "Pulsara");
    const QImage before = Grab();
    Wait(2);
    EXPECT_EQ(Grab(), before);
}

} // namespace
