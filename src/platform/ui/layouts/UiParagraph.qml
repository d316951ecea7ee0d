import QtQuick
import Pulsara.Platform

// A text of given width that wraps and is as high as it needs.
Label {
    id: label

    property int size: Theme.bodySize
    property int alignment: Text.AlignLeft
    property alias color: drawn.color
    property alias longest: drawn.longest
    property bool bold: false
    readonly property bool overflows: drawn.contentWidth > width + 1 || drawn.paddedHeight > height + 1

    implicitHeight: drawn.implicitHeight

    UiText {
        id: drawn
        label: label
        width: parent.width
        color: Theme.text
        font.pixelSize: label.size
        font.weight: label.bold ? Font.Bold : Font.Normal
        horizontalAlignment: label.alignment
    }
}
