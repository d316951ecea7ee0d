import QtQuick
import Pulsara.Platform

// Draws a Label. Names come from strangers, so the text is never read as markup.
Text {
    required property Label label
    // The Arabic font sets its lines half as far apart again as the others, and would shrink to fit.
    readonly property bool tallLines: label.fontFamily === Theme.arabicFamily
    readonly property real paddedHeight: contentHeight + topPadding + bottomPadding
    // So many characters are drawn at most: laying out a name of a megabyte would take many seconds.
    property real longest: Infinity

    // A leading mark sets the paragraph's direction whatever letter comes first.
    text: (label.rightToLeft && label.text !== "" ? "\u200f" : "") + label.text.slice(0, longest)
    textFormat: Text.PlainText
    font.family: label.fontFamily || Theme.fontFamily
    lineHeight: tallLines ? 0.72 : 1
    topPadding: tallLines ? -0.32 * font.pixelSize : 0
    bottomPadding: topPadding
    wrapMode: Text.Wrap
    LayoutMirroring.enabled: label.rightToLeft
}
