/*
 * Pins down, with a set clock and worked values, how StaticData counts, writes and reads times and
 * maps points between screen and world. Times count from the start of 2018.
 */
#include "state/StaticData.h"
#include "platform/core/Clocks.h"
#include "support/Rig.h"

namespace {

using StaticDataTest = RigTest;

TEST_F(StaticDataTest, ATimeTextIsWrittenInTheCultureAndReadExactlyWithEitherSeparator) {
    wallClock = {{2018, 1, 2}, {0, 0, 4}, Qt::UTC};
    LaunchPlatform();
    // One day of 86400 seconds and 4 more; the minutes are rounded down.
    EXPECT_EQ(StaticData::GetUnixTimeSeconds(), 86404);
    EXPECT_EQ(StaticData::GetUnixTimeMinutes(), 1440);
    EXPECT_EQ(StaticData::GetTime(-3), "02-01-2018, 00:00:04");
    QLocale::setDefault(QLocale("fi_FI"));
    // Six seconds before the clock's 00:00:04, so across midnight.
    EXPECT_EQ(StaticData::GetTime(3), "01-01-2018, 23.59.58");
    EXPECT_EQ(StaticData::ConvertToIntegerFormat(StaticData::GetTime(3)), "20180101235958");
    EXPECT_THROW(StaticData::ConvertToIntegerFormat("01-01-2018, 23:59:5"), std::out_of_range);

    // Text that does not fit exactly reads as 0, while a moment before 2018 is negative.
    const std::pair<const char*, int> readings[] = {
        {"02-01-2018, 00:00:00", 86400}, {"02-01-2018, 00.00.00", 86400},
        {"31-12-2017, 23:59:59", -1},    {"02-01-2018, 00:00:00 ", 0},
        {" 2-01-2018, 00:00:00", 0},     {"30-02-2019, 00:00:00", 0},
        {"02-01-2018, 24:00:00", 0},     {"", 0},
    };
    for (const auto& [text, seconds] : readings)
        EXPECT_EQ(StaticData::GetUnixTimeSeconds(text), seconds) << text;
}

TEST_F(StaticDataTest, TheScreensCentreIsTheWorldsOrigin) {
    StaticData::screenToWorldScale = 100;
    StaticData::maxWorldX = 12;
    StaticData::maxWorldY = 5;
    // Divide by the scale, then subtract the maximum: 1200 / 100 - 12 = 0 and 0 / 100 - 5 = -5.
    EXPECT_EQ(StaticData::ScreenToWorldPointV2(QVector2D(1200, 0)), QVector2D(0, -5));
    EXPECT_EQ(StaticData::ScreenToWorldPointV3(QVector3D(0, 500, 7)), QVector3D(-12, 0, 0));
    EXPECT_EQ(StaticData::WorldToScreenPoint(1, -1), QVector2D(1300, 400));
}

} // namespace
