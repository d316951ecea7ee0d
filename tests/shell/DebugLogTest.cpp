/*
 * Checks that the debug console exists outside production builds alone, keeps clear of the menu
 * when empty, and lists messages with their times and numbers. The build setting has to be in
 * place before the launch, which decides whether there is an instance.
 */
#include "shell/DebugLog.h"
#include "support/ShellRig.h"

namespace {

using DebugLogTest = ShellTest;

TEST_F(DebugLogTest, AProductionBuildHasNoConsole) {
    BuildSettings::Current().isProduction = true;
    Launch();
    EXPECT_TRUE(DebugLog::instance.isNull());
}

TEST_F(DebugLogTest, EmptyItCoversNoButtonOfTheMenu) {
    BuildSettings::Current().isProduction = false;
    Launch({1440, 1080});
    Host().ShowGameMenu();
    Settle();
    // The items have different parents, so their areas are compared in scene coordinates.
    const auto areaOf = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
    const QRectF console = areaOf(*DebugLog::instance);
    EXPECT_EQ(DebugLog::instance->scrollDebug->height(), 0);
    for (const char* button : {"menuBack", "menuCustomize", "metronomePlay", "menuExit"})
        EXPECT_FALSE(console.intersects(areaOf(Get(button)))) << button;
}

TEST_F(DebugLogTest, ListsTheNewestFirstCatchesUpAfterHidingAndNumbersAnewAfterAClear) {
    BuildSettings::Current().isProduction = false;
    Launch();
    DebugLog& console = *DebugLog::instance;
    // A second console destroys itself while the first one lives.
    EXPECT_TRUE(LoadLayout("DebugLogLayout {}")->IsDestroyed());

    // Waiting until the clock reads 2 makes the times exact: "a" gets 2.00 and "b", half a second
    // later, 2.50.
    Wait(2 - GameClock::Now());
    console.Show("a");
    Wait(0.5);
    console.Show("b");
    EXPECT_EQ(TextOf("debugTime"), "2.50\n2.00\n");
    const double twoLines = console.container->height();

    Tap("debugToggle");
    EXPECT_FALSE(Find("debugText"));
    // This message arrives while the text is hidden and must be there once the console opens
    // again.
    console.Show("c");
    Tap("debugToggle");
    EXPECT_EQ(TextOf("debugText"), "c\nb\na\n");
    EXPECT_EQ(TextOf("debugLine"), "3\n2\n1\n");
    EXPECT_GT(console.container->height(), twoLines);

    Tap("debugClear");
    console.Show("d");
    EXPECT_EQ(TextOf("debugText"), "d\n");
    EXPECT_EQ(TextOf("debugLine"), "1\n");
}

} // namespace
