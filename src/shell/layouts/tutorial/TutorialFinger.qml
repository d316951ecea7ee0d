import QtQuick
import Pulsara.Platform

// A touch at this point, with the hand that makes it unless it is one of two.
Item {
    id: finger

    property bool hand: true

    Rectangle {
        anchors.centerIn: parent
        width: 104
        height: width
        radius: width / 2
        color: Theme.touchGlow
    }
    Rectangle {
        anchors.centerIn: parent
        width: 56
        height: width
        radius: width / 2
        color: Theme.accent
        border { color: Theme.textOnAccent; width: 2 * Theme.outlineWidth }
    }
    Text {
        x: -0.46 * width
        y: -0.16 * height
        visible: finger.hand
        text: "pan_tool_alt"
        textFormat: Text.PlainText
        color: Theme.text
        style: Text.Outline
        styleColor: Theme.stageDark
        font { family: Theme.iconFamily; pixelSize: 2.5 * Theme.iconSize }
    }
}
