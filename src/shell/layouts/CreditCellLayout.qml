import QtQuick
import Pulsara.Platform
import Pulsara.Shell

ButtonCreditAuthor {
    anchorPoint: Qt.vector2d(0, 1)
    pivot: Qt.vector2d(0, 1)
    width: 528
    height: 112
    btAuthor: chip
    txAuthor: author
    txHeader: header

    // Not drawn itself: its first line names the work, and its second the licence.
    Label {
        id: header

        readonly property var textLines: text.split("\n")

        anchors.fill: parent
        anchors.rightMargin: Theme.gap

        UiLabel {
            id: work
            y: 6
            width: parent.width
            height: 56
            text: header.textLines[0]
            color: Theme.accent
        }
        UiLabel {
            anchors.top: work.bottom
            width: parent.width
            height: 40
            size: Theme.captionSize
            text: header.textLines[1] ?? ""
            color: Theme.textMuted
        }
    }
    Node {
        id: chip
        anchors.fill: parent
        anchors.margins: Theme.gap / 3

        Rectangle {
            anchors.fill: parent
            radius: Theme.controlRadius
            color: Theme.well
        }
        UiLabel {
            id: author
            objectName: "creditAuthor"
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            size: Theme.captionSize
            alignment: Text.AlignHCenter
        }
    }
}
