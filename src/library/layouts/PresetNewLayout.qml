import QtQuick
import Pulsara.Shell
import Pulsara.Library

PanelPresetNew {
    id: panel

    anchors.fill: parent
    cpPresetNew: dialog
    inputPresetName: dialog.field

    NameDialogLayout {
        id: dialog
        sprite: "add"
        onYesEvent: panel.NewPresetAction()
    }
}
