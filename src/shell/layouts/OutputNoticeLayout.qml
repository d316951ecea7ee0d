import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The notice that there is no sound output, at the middle of the top edge above every screen.
OutputNotice {
    id: notice

    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.smallGap
    width: Math.min(1120, parent.width - 2 * (Theme.sheetMargin + Theme.sheetPadding + Theme.touchTarget))
    height: 84
    txMissing: text

    Rectangle {
        objectName: "noOutputNotice"
        anchors.fill: parent
        radius: height / 2
        color: Theme.glass
        border.color: Theme.danger
        border.width: Theme.outlineWidth
        visible: notice.missing

        UiIcon {
            id: icon
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            size: 44
            sprite: "volume_off"
            color: Theme.danger
        }
        UiLabel {
            id: text
            objectName: "noOutputText"
            anchors.fill: parent
            anchors.leftMargin: icon.x + icon.width + Theme.gap / 2
            // Clear of the rounded end and of the outline, however tall the script's letters.
            anchors.rightMargin: Theme.gap + Theme.outlineWidth
            anchors.topMargin: Theme.gap / 4
            anchors.bottomMargin: Theme.gap / 4
            size: 30
            lines: 2
        }
    }
}
