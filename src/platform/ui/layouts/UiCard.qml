import QtQuick
import Pulsara.Platform

// The rounded sheet that panels and dialogs are made of.
Node {
    property alias color: sheet.color
    property alias radius: sheet.radius

    Rectangle {
        id: sheet
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.panel
        border.color: Theme.outline
        border.width: Theme.outlineWidth
    }
    UiBlocker {}
}
