import QtQuick
import Pulsara.Shell
import Pulsara.Library

PanelPresetDelete {
    id: panel

    anchors.fill: parent
    cpPresetDelete: dialog

    ConfirmLayout {
        id: dialog
        sprite: "delete"
        danger: true
        onYesEvent: panel.DeletePresetAction()
    }
}
