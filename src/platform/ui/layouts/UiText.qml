import QtQuick
import Pulsara.Platform

// Draws a Label. Names come from strangers, so the text is never read as markup.
Text {
    required property Label label

    // A leading mark sets the paragraph's direction whatever letter comes first.
    text: label.rightToLeft && label.text !== "" ? "\u200f" + label.text : label.text
    textFormat: Text.PlainText
    font.family: label.fontFamily || Theme.fontFamily
    wrapMode: Text.Wrap
    LayoutMirroring.enabled: label.rightToLeft
}
