pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Editor

DrumTypeMenu {
    id: chooser

    readonly property int columnCount: 2

    anchorPoint: Qt.vector2d(0, 1)
    pivot: Qt.vector2d(0.5, 1)
    anchoredPosition: Qt.vector2d(-320, 0)
    width: 640
    height: 1440
    columns: columnCount
    scrollView: list

    component SetPiece: PieceThumbnail {
        required property int setIndex
        required property string piece

        width: 124
        // Reading the pictures of all sets at once would stall the slide.
        asynchronous: true
        drumKitId: CatalogueView.Piece(setIndex, piece)
    }

    UiCard {
        anchors { fill: parent; leftMargin: Theme.smallGap; topMargin: Theme.smallGap; bottomMargin: Theme.smallGap }

        UiScrollView {
            id: list

            readonly property real cellWidth: width / chooser.columnCount - Theme.smallGap
            readonly property real cellHeight: 224
            readonly property real rowPitch: cellHeight + Theme.smallGap

            objectName: "chooserList"
            anchors { fill: parent; margins: Theme.smallGap; rightMargin: 6 }
            contentLength: Math.ceil(sets.count / chooser.columnCount) * rowPitch - Theme.smallGap

            Repeater {
                id: sets
                model: CatalogueView.setNames

                UiButton {
                    id: set

                    required property int index
                    required property string modelData
                    readonly property bool current: index === chooser.current

                    objectName: "set " + modelData
                    x: index % chooser.columnCount * (width + Theme.smallGap)
                    y: Math.floor(index / chooser.columnCount) * list.rowPitch
                    width: list.cellWidth
                    height: list.cellHeight
                    onClicked: chooser.BtDrumTypeAction(index)

                    // Every set has these three, which show its cymbals, heads and shells.
                    SetPiece { x: 80; y: 4; setIndex: set.index; piece: "ride" }
                    SetPiece { x: 12; y: 38; setIndex: set.index; piece: "snare" }
                    SetPiece { x: 148; y: 38; setIndex: set.index; piece: "tom_h" }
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
