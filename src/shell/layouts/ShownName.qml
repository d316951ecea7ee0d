import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// A name that a user gave, in a box of given size, as UiLabel draws a text: it wraps up to `lines` lines,
// then shrinks until it fits. A name is a stranger's, and a font that fills in for a rare mark may draw it
// anywhere, so nothing is drawn beyond the box's sides, nor further above or below it than half a line,
// the room of two stacked marks.
NameLabel {
    id: label

    property int size: Theme.bodySize
    property int lines: 1
    property int alignment: Text.AlignLeft
    property alias color: drawn.color
    property bool bold: false
    readonly property bool overflows: drawn.truncated || drawn.contentWidth > width + 1
                                      || drawn.paddedHeight > height + 1

    implicitHeight: Math.ceil(size * 1.5 * lines)

    Item {
        id: bounds
        readonly property real reach: label.height / (2 * label.lines)
        y: -reach
        width: label.width
        height: label.height + 2 * reach
        clip: true

        UiText {
            id: drawn
            label: label
            longest: 400 * label.lines
            y: bounds.reach
            width: label.width
            height: label.height
            color: Theme.text
            font.pixelSize: label.size
            font.weight: label.bold ? Font.Bold : Font.Normal
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.min(label.size, Theme.smallestSize)
            wrapMode: label.lines > 1 ? Text.WordWrap : Text.NoWrap
            maximumLineCount: label.lines > 1 ? undefined : 1
            elide: Text.ElideRight
            horizontalAlignment: label.alignment
            verticalAlignment: Text.AlignVCenter
        }
    }
}
