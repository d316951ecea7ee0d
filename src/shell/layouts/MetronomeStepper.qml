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
    Row {
        anchors.centerIn: parent

        UiIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.headingSize
            color: Theme.textMuted
        }
        UiLabel {
            id: number
            objectName: stepper.objectName + "Value"
            width: Math.min(150, plus.x - minus.width - icon.width - Theme.gap)
            size: Theme.titleSize
            bold: true
            alignment: Text.AlignHCenter
        }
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
