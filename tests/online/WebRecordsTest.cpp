/*
 * Checks the text form in which kits and recordings travel: how numbers are rounded, what depends
 * on the culture, and that an entry can be read back.
 */
#include "online/WebRecords.h"
#include "state/StaticData.h"
#include "support/Rig.h"

namespace {

using WebRecordsTest = RigTest;

// 0.125 and -0.375 are exact in binary, so they are true halves for the rounding.
PresetV2 OddKit() {
    return {"Odd",
            {std::make_shared<PresetKitV2>("rock:snare", 1, 0.125f, -0.375f, -3, 0.349f, 1.2f, 359.996f, 4, 2,
                                           0)}};
}

// 0.125 goes to 0.12 and -0.375 to -0.38, each to the even digit. 359.996 becomes 360.0 and is not
// wrapped to 0.
TEST_F(WebRecordsTest, APresetTravelsWithTwoDecimalsRoundedHalfToEven) {
    EXPECT_EQ(StaticData::DecompressString(JsonPresetV2::Of(OddKit()).preset),
              R"([{"name":"rock:snare","volume":1.0,"pitch":0.12,"pan":-0.38,"posX":-3.0,"posY":0.35,)"
              R"("scale":1.2,"rotate":360.0,"order":4,"alt":2,"mute":0}])");
}

// Positions and times keep three decimals, so 0.0625 travels as 0.062. The length keeps one and
// alone takes the German comma.
TEST_F(WebRecordsTest, ARecordingTravelsRoundedAndOnlyItsLengthFollowsTheCulture) {
    DrumRecordDataV2 recording(OddKit());
    EXPECT_EQ(StaticData::DecompressString(JsonRecord::Of(recording).touchTime), "[]");
    recording.AddTouch(1, -2.34567f, 0.0625f);
    recording.AddTouch(0.1f, 0, 0.1875f);

    const std::tuple<const char*, float, QString> lengths[] = {
        {"en_US", 12.25f, "12.2"}, {"en_US", 12.35f, "12.4"}, {"en_US", 3, "3"}, {"de_DE", 12.25f, "12,2"}};
    for (const auto& [culture, seconds, text] : lengths) {
        QLocale::setDefault(QLocale(culture));
        recording.time = seconds;
        const JsonRecord entry = JsonRecord::Of(recording);
        EXPECT_EQ(entry.time, text);
        EXPECT_EQ(StaticData::DecompressString(entry.touchWorldX), "[1.0,0.1]");
        EXPECT_EQ(StaticData::DecompressString(entry.touchWorldY), "[-2.346,0.0]");
        EXPECT_EQ(StaticData::DecompressString(entry.touchTime), "[0.062,0.188]");
        EXPECT_EQ(JsonRecord::Parse(entry.ToString()).ToString(), entry.ToString());
    }
    // Rounding happens in the copy; the recording keeps its exact time.
    EXPECT_EQ(recording.touchTime.front(), 0.0625f);

    // Broken text does not throw: it gives a record with a null id and one logged error.
    EXPECT_TRUE(JsonRecord::Parse("{").id.isNull());
    EXPECT_EQ(log.TakeErrors().size(), 1);
}

} // namespace
