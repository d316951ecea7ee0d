import QtQuick
import Pulsara.Platform

// A text in a box of given size: it wraps up to `lines` lines, then shrinks until it fits.
// AlignLeft and AlignRight swap for a right-to-left text.
Label {
    id: label

    property int size: Theme.bodySize
    property int lines: 1
    property int alignment: Text.AlignLeft
    property alias verticalAlignment: drawn.verticalAlignment
    property alias color: drawn.color
    property bool bold: false
    property bool struckOut: false
    readonly property bool overflows: drawn.truncated || drawn.contentWidth > width + 1
                                      || drawn.paddedHeight > height + 1

    implicitHeight: Math.ceil(size * 1.5 * lines)

    UiText {
        id: drawn
        label: label
        longest: 400 * label.lines
        anchors.fill: parent
        color: Theme.text
        font.pixelSize: label.size
        font.weight: label.bold ? Font.Bold : Font.Normal
        font.strikeout: label.struckOut
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.min(label.size, Theme.smallestSize)
        wrapMode: label.lines > 1 ? Text.WordWrap : Text.NoWrap
        // A name may hold line breaks.
        maximumLineCount: label.lines > 1 ? undefined : 1
        elide: Text.ElideRight
        horizontalAlignment: label.alignment
        verticalAlignment: Text.AlignVCenter
    }
}
