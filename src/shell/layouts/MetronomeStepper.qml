import QtQuick
import Pulsara.Platform

// A number between a minus and a plus button, with an icon that says what it counts.
Rectangle {
    id: stepper

    property alias sprite: icon.sprite
    readonly property alias value: number

    signal down
    signal up

    height: Theme.largeTouchTarget
    radius: Theme.controlRadius
    color: Theme.well

    UiButton {
        id: minus
        objectName: stepper.objectName + "Down"
        width: height
        height: parent.height
        sprite: "remove"
        onClicked: stepper.down()
    }
    UiIcon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap / 2
        size: Theme.captionSize
        color: Theme.textMuted
    }
    UiLabel {
        id: number
        objectName: stepper.objectName + "Value"
        anchors.left: minus.right
        anchors.right: plus.left
        anchors.bottom: parent.bottom
        height: 88
        size: Theme.titleSize
        bold: true
        alignment: Text.AlignHCenter
    }
    UiButton {
        id: plus
        objectName: stepper.objectName + "Up"
        anchors.right: parent.right
        width: height
        height: parent.height
        sprite: "add"
        onClicked: stepper.up()
    }
}
