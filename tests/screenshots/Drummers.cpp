/*
 * Takes one picture of six drummer portraits, each chosen by the name of its drum, in two rows of
 * three on a card.
 */
#include "support/Rig.h"

namespace {

using DrummerScreens = RigTest;

TEST_F(DrummerScreens, AllSixPortraits) {
    LaunchPlatform();
    LoadLayout(R"qml(UiCard { anchors.fill: parent
        Grid { anchors.centerIn: parent; columns: 3; spacing: Theme.margin
            Repeater { model: ["snare", "timbal", "darbuka", "tabla", "kendang", "klong_yao"]
                DrummerPortrait { width: 640; height: 640; drum: modelData } } } })qml");
    SaveScreenshot("drummers");
}

} // namespace
