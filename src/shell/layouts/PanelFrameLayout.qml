import QtQuick
import Pulsara.Platform

// The sheet that every large panel stands on, over the dimmed stage: a back button, a title, room for
// actions at the top right, and the body below, which takes the frame's children.
// At full size the body is 1144 high and 144 narrower than the screen.
Node {
    id: frame

    default property alias bodyData: bodyNode.data
    // Controls of the header, side by side; each is Theme.touchTarget high.
    property alias actions: actionRow.data
    // A sheet with little on it need not fill the screen.
    property real maximumWidth: width
    property real maximumHeight: height
    readonly property alias sheet: card
    readonly property alias title: titleLabel
    // It rests at the anchored position (0, 0), from where code may slide it.
    readonly property alias backButton: back
    readonly property alias body: bodyNode

    signal backClicked

    anchors.fill: parent

    data: [
        UiDim {},
        UiCard {
            id: card
            anchors.centerIn: parent
            width: Math.min(frame.maximumWidth, frame.width - 2 * Theme.sheetMargin)
            height: Math.min(frame.maximumHeight, frame.height - 2 * Theme.sheetMargin)

            Item {
                id: header
                x: Theme.sheetPadding
                y: Theme.sheetPadding
                width: parent.width - 2 * x
                height: Theme.touchTarget

                Item {
                    id: backSlot
                    width: Theme.touchTarget
                    height: Theme.touchTarget

                    UiButton {
                        id: back
                        objectName: "back"
                        sprite: "arrow_back"
                        onClicked: frame.backClicked()
                    }
                }
                UiLabel {
                    id: titleLabel
                    objectName: "title"
                    anchors.left: backSlot.right
                    anchors.right: actionRow.left
                    anchors.margins: Theme.sheetPadding
                    anchors.verticalCenter: parent.verticalCenter
                    height: Theme.titleHeight
                    size: Theme.titleSize
                    bold: true
                    // Beside the back button in either direction.
                    alignment: rightToLeft ? Text.AlignRight : Text.AlignLeft
                }
                Row {
                    id: actionRow
                    anchors.right: parent.right
                    spacing: Theme.gap
                }
            }
            Node {
                id: bodyNode
                anchors.fill: parent
                anchors.margins: Theme.sheetPadding
                anchors.topMargin: header.height + 2 * Theme.sheetPadding
            }
        }
    ]
}
