/*
 * Puts sound and faulty labels and icons on one screen and expects FindTextFaults to report
 * exactly the faulty ones, so that one layout checks both what must be found and what must be
 * spared.
 */
#include "support/TextFaults.h"
#include "support/Rig.h"

namespace {

using TextFaultsTest = RigTest;
using testing::HasSubstr;

TEST_F(TextFaultsTest, FindsEachKindOfFaultAndSparesWhatIsCoveredOrScrolled) {
    LaunchPlatform();
    LoadLayout(R"qml(Node { anchors.fill: parent
        UiLabel { width: 400; text: "behind the dim" }
        UiDim {}
        UiLabel { width: 400; text: "before the dim" }
        UiLabel { x: 300; width: 400; alignment: Text.AlignRight; text: "near" }
        UiScrollView { y: 1300; width: 400; height: 100; contentLength: 900
            UiLabel { y: 800; width: 400; text: "scrolled away" } }
        UiIcon { y: 200; sprite: "settings" }

        UiLabel { y: 300; width: 100; text: "far too long for this box" }
        UiLabel { x: -40; y: 400; width: 400; text: "at the edge" }
        UiLabel { y: 500; width: 400; text: "lower" }
        UiLabel { x: 40; y: 510; width: 400; text: "upper" }
        UiLabel { y: 600; width: 400; text: "unassigned \u0378" }
        UiIcon { x: 900; y: 700; sprite: "snare_drum" } })qml");
    // The match is exact but in any order: five faults, and a sixth report fails too. The boxes of
    // "near" (x 300 to 700) and "before the dim" (x 0 to 400) do overlap, but right alignment
    // keeps the drawn words apart, so that pair must not be reported.
    EXPECT_THAT(FindTextFaults(),
                testing::UnorderedElementsAre(HasSubstr("box\" does not fit"), HasSubstr("edge\" is cut off"),
                                              HasSubstr("\"lower\" overlaps \"upper\""),
                                              HasSubstr("no font draws"), HasSubstr("is no icon")));
}

} // namespace
