import QtQuick
import Pulsara.Platform

// A button that floats over the kit. It is lit while what it opens is open.
UiButton {
    id: button

    property bool lit: false

    implicitWidth: 144
    look: lit ? UiButton.Accent : UiButton.Plain
    color: lit ? Theme.accent : Theme.panel

    Rectangle {
        anchors.fill: parent
        visible: !button.lit
        radius: button.radius
        color: "transparent"
        border { color: Theme.outline; width: Theme.outlineWidth }
    }
}
