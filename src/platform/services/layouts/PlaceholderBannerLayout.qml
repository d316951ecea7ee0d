import QtQuick
import Pulsara.Platform

// Shows where a banner would stand. Touches pass through it.
Node {
    id: banner

    required property string unit

    objectName: "adBanner"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    z: 1
    width: 640
    height: 100

    Rectangle {
        anchors.fill: parent
        color: Theme.well
        border.color: Theme.outline
        border.width: Theme.outlineWidth
    }
    UiLabel {
        anchors.fill: parent
        anchors.margins: Theme.gap
        text: banner.unit
        size: Theme.captionSize
        color: Theme.textMuted
        alignment: Text.AlignHCenter
    }
}
