import QtQuick
import Pulsara.Shell
import Pulsara.Library

PanelPresetDuplicate {
    id: panel

    anchors.fill: parent
    cpPresetDuplicate: dialog
    inputPresetName: dialog.field

    NameDialogLayout {
        id: dialog
        sprite: "content_copy"
        onYesEvent: panel.DuplicatePresetAction()
    }
}
