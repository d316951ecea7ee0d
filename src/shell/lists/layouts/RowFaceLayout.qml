import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// What the rows of both recordings lists share: name, author, badge and length.
// The whole face is the load button.
Item {
    id: face

    // Controls at the right end, side by side; each is Theme.touchTarget high.
    property alias actions: actionRow.data
    // The Material icon that says what a tap does.
    property alias sprite: icon.sprite
    readonly property alias name: nameLabel
    readonly property alias user: userLabel
    readonly property alias length: lengthLabel
    readonly property alias badge: badgeIcon

    signal clicked

    anchors.fill: parent
    anchors.bottomMargin: 13

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: area.containsPress ? Qt.tint(Theme.well, Theme.pressVeil)
             : area.containsMouse ? Qt.tint(Theme.well, Theme.hoverVeil) : Theme.well
    }
    MouseArea {
        id: area
        objectName: "load"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: face.clicked()
    }
    IconBadge {
        id: icon
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        sprite: "play_arrow"
    }
    ShownName {
        id: nameLabel
        objectName: "name"
        anchors.left: icon.right
        anchors.right: badgeIcon.left
        anchors.margins: 1.25 * Theme.gap
        y: userLabel.text === "" ? (face.height - height) / 2 : 12
        bold: true
    }
    ShownName {
        id: userLabel
        objectName: "user"
        anchors.left: nameLabel.left
        anchors.right: nameLabel.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 14
        size: Theme.noteSize
        color: Theme.textMuted
    }
    UiIcon {
        id: badgeIcon
        objectName: "badge"
        anchors.right: lengthLabel.left
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.smallIconSize
        color: Theme.accent
    }
    UiLabel {
        id: lengthLabel
        objectName: "length"
        anchors.right: actionRow.left
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        alignment: Text.AlignRight
        color: Theme.textMuted
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.rightMargin: (face.height - Theme.touchTarget) / 2
        anchors.verticalCenter: parent.verticalCenter
    }
}
