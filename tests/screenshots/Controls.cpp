/*
 * Takes one picture of the themed controls together on a card, so that a change to the theme can
 * be judged at a glance. It checks no values: the result is the saved screenshot.
 */
#include "support/Rig.h"

namespace {

using ControlScreens = RigTest;

TEST_F(ControlScreens, EveryThemedControl) {
    LaunchPlatform();
    // The slider and bar are partly filled so that both of their colours show. The right-to-left
    // label mixes Arabic with digits and brackets, and the paragraph runs through several scripts
    // to show the fallback fonts. contentLength is bound to the height of the paragraph, so the
    // scroll range follows however its lines wrap.
    LoadLayout(R"qml(Node { anchors.fill: parent
        Backdrop { anchors.fill: parent; centre: Theme.stageLight; edge: Theme.stageDark }
        UiCard { anchors.centerIn: parent; width: 1700; height: 1200
            Column { anchors.fill: parent; anchors.margins: Theme.margin; spacing: Theme.gap
                UiLabel { width: parent.width; text: "<b>Controls</b>"; size: Theme.titleSize; bold: true }
                UiLabel { width: parent.width; text: "تخصيص الطبول [1/3]"; rightToLeft: true }
                Row { spacing: Theme.gap
                    UiButton { sprite: "arrow_back" }
                    UiButton { width: 400; sprite: "tune"; text: "Schlagzeug anpassen" }
                    UiButton { width: 300; text: "Create"; look: UiButton.Accent }
                    UiButton { width: 300; text: "Delete"; look: UiButton.Danger }
                    UiButton { sprite: "close"; look: UiButton.Flat } }
                UiSlider { width: parent.width; value: 0.4 }
                UiTextField { width: parent.width; Component.onCompleted: placeholder.text = "Kit Name" }
                UiBar { width: parent.width; height: 24; fillAmount: 0.7 }
                UiScrollView { width: parent.width; height: 380; contentLength: words.height
                    UiParagraph { id: words; width: parent.width - Theme.margin
                                  text: "Drums ドラム 드럼 กลอง ड्रम Барабаны. ".repeat(30) } } } } })qml");
    SaveScreenshot("controls");
}

} // namespace
