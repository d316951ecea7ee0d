import QtQuick
import Pulsara.Platform
import Pulsara.Editor

// A piece's name above that of its set.
Column {
    id: caption

    property string drumKitId
    property int alignment: Text.AlignLeft

    UiLabel {
        width: caption.width
        height: 60
        text: CatalogueView.PieceName(caption.drumKitId)
        alignment: caption.alignment
        bold: true
    }
    UiLabel {
        width: caption.width
        height: 48
        text: CatalogueView.SetName(caption.drumKitId)
        alignment: caption.alignment
        size: Theme.captionSize
        color: Theme.textMuted
    }
}
