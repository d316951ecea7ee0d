import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// A stored file's trouble, at the foot of the screen above everything else; a tap puts it away.
StorageNotice {
    id: notice

    txNotice: text

    Rectangle {
        objectName: "storageNotice"
        visible: notice.shown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, 1400)
        height: 150
        radius: Theme.gap
        color: Theme.glass
        border.color: Theme.danger
        border.width: Theme.outlineWidth

        UiIcon {
            id: sign
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            size: 56
            sprite: "error"
            color: Theme.danger
        }
        UiLabel {
            id: text
            objectName: "storageNoticeText"
            anchors.fill: parent
            anchors.leftMargin: sign.x + sign.width + Theme.gap / 2
            anchors.rightMargin: Theme.gap
            anchors.topMargin: Theme.gap / 4
            anchors.bottomMargin: Theme.gap / 4
            size: 30
            lines: 3
        }
        MouseArea {
            anchors.fill: parent
            onClicked: notice.Dismiss()
        }
    }
}
