import QtQuick
import Pulsara.Platform

// The Material icon that `sprite` names.
Picture {
    id: icon

    property int size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size
    color: Theme.text

    Text {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        text: icon.sprite
        textFormat: Text.PlainText
        color: icon.color
        font.family: Theme.iconFamily
        font.pixelSize: icon.size
    }
}
