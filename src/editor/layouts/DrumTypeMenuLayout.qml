import QtQuick
import Pulsara.Platform
import Pulsara.Editor

DrumTypeMenu {
    id: chooser

    anchorPoint: Qt.vector2d(0, 1)
    pivot: Qt.vector2d(0.5, 1)
    anchoredPosition: Qt.vector2d(-320, 0)
    width: 640
    height: 1440

    UiCard {
        anchors { fill: parent; leftMargin: Theme.smallGap; topMargin: Theme.smallGap; bottomMargin: Theme.smallGap }

        UiScrollView {
            id: list

            readonly property real cellWidth: (width - 2 * Theme.smallGap) / 2
            readonly property real cellHeight: 224
            readonly property real rowPitch: cellHeight + Theme.smallGap

            objectName: "chooserList"
            anchors { fill: parent; margins: Theme.smallGap; rightMargin: 6 }
            contentLength: Math.ceil(sets.count / 2) * rowPitch - Theme.smallGap

            Repeater {
                id: sets
                model: CatalogueView.setNames

                UiButton {
                    id: set

                    required property int index
                    required property string modelData
                    readonly property bool current: index === chooser.current

                    objectName: "set " + modelData
                    x: index % 2 * (width + Theme.smallGap)
                    y: Math.floor(index / 2) * list.rowPitch
                    width: list.cellWidth
                    height: list.cellHeight
                    onClicked: chooser.BtDrumTypeAction(index)

                    // Every set has these four.
                    PieceThumbnail { x: 96; y: 54; width: 100; drumKitId: CatalogueView.Piece(set.index, "kick") }
                    PieceThumbnail { x: 30; y: 62; width: 88; drumKitId: CatalogueView.Piece(set.index, "snare") }
                    PieceThumbnail { x: 92; y: 16; width: 68; drumKitId: CatalogueView.Piece(set.index, "tom_h") }
                    PieceThumbnail { x: 166; y: 18; width: 98; drumKitId: CatalogueView.Piece(set.index, "ride") }
                    UiLabel {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                        text: set.modelData
                        size: Theme.captionSize
                        alignment: Text.AlignHCenter
                        bold: set.current
                        color: set.current ? Theme.accent : Theme.text
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: set.current
                        radius: set.radius
                        color: "transparent"
                        border { color: Theme.accent; width: 2 * Theme.outlineWidth }
                    }
                }
            }
        }
    }
}
