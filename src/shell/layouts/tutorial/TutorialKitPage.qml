import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Shell

// Customising: a floor tom on its way to a new place, and stored kits to choose from.
TutorialPage {
    titleKey: "tutorial_02_title"

    TutorialPicture {
        id: stage
        width: 0.56 * parent.width
        height: parent.height
        extent: Qt.size(1160, 960)

        Item {
            TutorialPiece { x: 200; y: 110; drumKitId: "rock:floor"; radius: 126; opacity: 0.25 }
            TutorialKit { x: -30; y: -70; unit: 80; leftOut: "floor" }
            TutorialPiece {
                x: 370
                y: 250
                drumKitId: "rock:floor"
                radius: 140
                selected: true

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

        Repeater {
            model: ["jazz", "metal"]

            TutorialPicture {
                id: card

                required property string modelData

                width: (kits.width - kits.spacing) / 2
                height: 0.76 * width
                extent: Qt.size(500, 380)

                TutorialKit { setId: card.modelData; unit: 36 }
            }
        }
    }
}
