import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// Customising: a floor tom on its way to a new place, and stored kits to choose from.
TutorialPage {
    component Card: TutorialPicture {
        width: (parent.width - Theme.gap) / 2
        height: 0.76 * width
        extent: Qt.size(500, 380)
    }

    titleKey: "tutorial_02_title"

    TutorialPicture {
        id: stage
        width: 0.56 * parent.width
        height: parent.height
        extent: Qt.size(1160, 960)

        Item {
            TutorialKit { x: -20; y: -50; unit: 80; leftOut: "floor" }
            TutorialPiece {
                x: 330
                y: 215
                drumKitId: "rock:floor"
                radius: 130
                selected: true

                TutorialSymbol { y: 212; sprite: "south" }
                TutorialSymbol { x: 205; sprite: "east" }
                TutorialFinger {}
            }
        }
    }
    UiLabel {
        objectName: "tutorial_02_info"
        anchors { left: kits.left; right: parent.right; top: parent.top; bottom: kits.top; margins: Theme.gap }
        size: Theme.buttonSize
        lines: 12
    }
    Row {
        id: kits
        anchors { left: stage.right; leftMargin: Theme.gap; right: parent.right; bottom: parent.bottom }
        spacing: Theme.gap

        Card { TutorialKit { setId: "jazz"; unit: 36 } }
        Card { TutorialKit { setId: "metal"; unit: 36 } }
    }
}
