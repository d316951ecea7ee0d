import QtQuick
import Pulsara.Platform

// An icon about this point: an arrow, or on a `face` of some size the look of a button.
Item {
    id: symbol

    property alias sprite: icon.sprite
    property alias size: icon.size
    property alias color: icon.color
    property size face: Qt.size(0, 0)

    Rectangle {
        anchors.centerIn: parent
        width: symbol.face.width
        height: symbol.face.height
        radius: Theme.controlRadius
        color: Theme.control
    }
    UiIcon {
        id: icon
        anchors.centerIn: parent
        color: symbol.face.width > 0 ? Theme.text : Theme.accent
    }
}
