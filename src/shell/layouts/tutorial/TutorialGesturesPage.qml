import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Shell

// The three gestures, and the other tools of a selected piece.
TutorialPage {
    component Gesture: Item {
        id: gesture

        default property alias drawing: picture.drawing
        property alias titleKey: title.objectName
        property alias infoKey: info.objectName
        property bool twoFingers: false

        width: (parent.width - 3 * Theme.gap) / 4
        height: parent.height

        data: [
            TutorialPicture {
                id: picture
                width: parent.width
                height: 0.54 * parent.height
                extent: Qt.size(520, 520)
            },
            UiPinchHint {
                id: mouseHint
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                visible: gesture.twoFingers
            },
            UiLabel {
                id: title
                anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: Theme.gap }
                size: Theme.headingSize
                alignment: Text.AlignHCenter
                bold: true
                color: Theme.accent
            },
            UiLabel {
                id: info
                anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: mouseHint.top }
                anchors { leftMargin: Theme.gap / 2; rightMargin: Theme.gap / 2; topMargin: Theme.gap / 2 }
                lines: 7
                alignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
            }
        ]
    }
    component Tool: TutorialSymbol {
        face: Qt.size(Theme.touchTarget, Theme.touchTarget)
    }

    titleKey: "tutorial_03_title"

    Row {
        anchors.fill: parent
        spacing: Theme.gap

        Gesture {
            titleKey: "tutorial_03_position_title"
            infoKey: "tutorial_03_position_info"

            TutorialPiece {
                drumKitId: "pop:tom_m"
                radius: 122
                selected: true

                TutorialSymbol { y: -205; sprite: "north" }
                TutorialSymbol { y: 205; sprite: "south" }
                TutorialSymbol { x: -200; sprite: "west" }
                TutorialSymbol { x: 200; sprite: "east" }
                TutorialFinger { y: -20 }
            }
        }
        Gesture {
            titleKey: "tutorial_03_size_title"
            infoKey: "tutorial_03_size_info"
            twoFingers: true

            TutorialPiece {
                drumKitId: "pop:tom_m"
                radius: 155
                selected: true

                TutorialSymbol { x: 185; y: -185; sprite: "north_east" }
                TutorialSymbol { x: -185; y: 185; sprite: "south_west" }
                TutorialFinger { x: 70; y: -70; hand: false }
                TutorialFinger { x: -70; y: 70; hand: false }
            }
        }
        Gesture {
            titleKey: "tutorial_03_rotation_title"
            infoKey: "tutorial_03_rotation_info"
            twoFingers: true

            TutorialPiece {
                drumKitId: "pop:hihat"
                radius: 140
                rotation: 35
                selected: true

                TutorialSymbol { y: -215; size: 1.5 * Theme.iconSize; sprite: "redo" }
                TutorialSymbol { y: 215; size: 1.5 * Theme.iconSize; rotation: 180; sprite: "redo" }
                TutorialFinger { y: -95; hand: false }
                TutorialFinger { y: 95; hand: false }
            }
        }
        Gesture {
            id: other
            titleKey: "tutorial_03_other_title"

            TutorialPiece {
                drumKitId: "pop:snare"
                radius: 150
                selected: true

                SpritePicture { x: -135; y: 45; width: 80; height: width; name: "marker_rim" }
            }
        }
    }
    // The last column has no text; under its title stand the tools of the piece's own panel.
    TutorialPicture {
        x: other.x
        y: 0.54 * parent.height + 2 * Theme.gap + 1.5 * Theme.headingSize
        width: other.width
        height: 2 * Theme.touchTarget + 3 * Theme.gap
        extent: Qt.size(420, height)
        color: "transparent"

        Item {
            Tool { x: -128; y: -80; sprite: "arrow_downward" }
            TutorialSymbol { y: -80; sprite: "layers"; color: Theme.textMuted }
            Tool { x: 128; y: -80; sprite: "arrow_upward" }
            Tool {
                x: -128
                y: 48

                SpritePicture { anchors.centerIn: parent; width: 84; height: width; name: "marker_mute" }
            }
            Tool { y: 48; sprite: "restart_alt" }
            Tool { x: 128; y: 48; sprite: "delete"; color: Theme.danger }
        }
    }
}
