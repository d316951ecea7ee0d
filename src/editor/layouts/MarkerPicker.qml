pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Editor

// A button that shows where a marker stands, and above the panel a dial of the places that it can take.
DropDownInfo {
    id: picker

    required property DrumKitInfo panel
    required property string drumKitId
    // The marker's sprite; without one there is no picker.
    required property string marker

    active: marker !== ""
    container: dial
    width: Theme.touchTarget
    height: Theme.touchTarget

    // Spans the way from the middle of a dial to the place of a value.
    component Spoke: Item {
        required property int value
        required property real pieceRotation
        required property real hub

        x: hub
        y: hub
        transformOrigin: Item.Left
        rotation: pieceRotation - 45 * (value - 1)
    }

    UiButton {
        id: toggle
        anchors.fill: parent
        look: picker.open ? UiButton.Accent : UiButton.Plain
        onClicked: picker.BtDropDownInfo()

        Rectangle {
            anchors { fill: parent; margins: 14 }
            radius: width / 2
            color: "transparent"
            border { color: picker.open ? Theme.textOnAccent : Theme.textMuted; width: Theme.outlineWidth }

            SpritePicture {
                anchors { fill: parent; margins: 10 }
                name: picker.marker
                fillMode: Image.PreserveAspectFit
                opacity: picker.shownValue > 0 ? 1 : 0.7
            }
            Spoke {
                hub: parent.width / 2
                width: hub
                visible: value > 0
                value: picker.shownValue
                pieceRotation: picker.panel.pieceRotation

                Rectangle {
                    anchors { horizontalCenter: parent.right; verticalCenter: parent.top }
                    width: 20
                    height: width
                    radius: width / 2
                    color: picker.open ? Theme.textOnAccent : Theme.accent
                }
            }
        }
    }

    UiCard {
        id: dial

        readonly property real orbit: 176

        objectName: "markerDial"
        parent: picker.panel
        anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.smallGap }
        width: 2 * (orbit + Theme.gap) + Theme.touchTarget
        height: width
        active: picker.open

        PieceThumbnail {
            anchors.centerIn: parent
            width: 2.4 * dial.orbit
            rotation: picker.panel.pieceRotation
            drumKitId: picker.drumKitId
            opacity: 0.55
        }
        Repeater {
            model: 9

            Spoke {
                id: spoke

                required property int index
                readonly property bool chosen: value === picker.shownValue

                hub: dial.width / 2
                width: value > 0 ? dial.orbit : 0
                value: index
                pieceRotation: picker.panel.pieceRotation

                UiButton {
                    objectName: "marker " + spoke.value
                    anchors { horizontalCenter: parent.right; verticalCenter: parent.top }
                    rotation: -spoke.rotation
                    radius: width / 2
                    look: spoke.chosen ? UiButton.Accent : UiButton.Plain
                    sprite: spoke.value === 0 ? "block" : ""
                    // The linter takes this method for JavaScript's Set.
                    onClicked: picker.Set(spoke.value) // qmllint disable type

                    SpritePicture {
                        anchors { fill: parent; margins: Theme.smallGap }
                        visible: spoke.value > 0
                        name: picker.marker
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }
        }
    }
}
