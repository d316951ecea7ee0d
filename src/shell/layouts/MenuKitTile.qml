pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue

// The main menu's largest button, which leads to the editor: a small kit with one drum about to be moved.
UiButton {
    id: tile

    readonly property alias caption: captionLabel

    radius: Theme.tileRadius

    Item {
        id: kit

        // Canvas units in a world unit; with its margin the kit is 10 by 10.8 of them.
        readonly property real unit: Math.min(tile.width / 10, band.y / 10.8)

        x: tile.width / 2
        y: band.y / 2 + Theme.gap / 2

        Repeater {
            model: [
                { id: "rock:kick", x: 0.3, y: 2.5 },
                { id: "rock:floor", x: 2.6, y: 1.9 },
                { id: "rock:tom_m", x: 1.45, y: -0.9 },
                { id: "rock:tom_h", x: -1.3, y: -1.1 },
                { id: "rock:crash_1", x: -2.5, y: -2.8 },
                { id: "rock:ride", x: 2.25, y: -2.65 },
                { id: "rock:snare", x: -2.2, y: 1.7 }
            ]

            PiecePicture {
                required property var modelData

                x: modelData.x * kit.unit - width / 2
                y: modelData.y * kit.unit - height / 2
                drumKitId: modelData.id
                preview: true
                worldUnit: kit.unit
            }
        }
        IconBadge {
            x: -2.2 * kit.unit - width / 2
            y: 1.7 * kit.unit - height / 2
            width: 1.5 * kit.unit
            color: Theme.accent
            tone: Theme.textOnAccent
            sprite: "open_with"
        }
    }
    Item {
        id: band
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        anchors.bottomMargin: Theme.sheetPadding
        height: Theme.titleHeight

        UiLabel {
            id: captionLabel
            anchors.fill: parent
            size: Theme.headingSize
            bold: true
            lines: 2
            alignment: Text.AlignHCenter
        }
    }
}
