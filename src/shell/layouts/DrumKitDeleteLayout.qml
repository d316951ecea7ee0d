import QtQuick
import Pulsara.Shell

PanelDrumKitConfirm {
    id: panel

    anchors.fill: parent
    confirm: dialog
    deletes: true

    ConfirmLayout {
        id: dialog
        sprite: "delete"
        danger: true
        onYesEvent: panel.YesAction()
    }
}
