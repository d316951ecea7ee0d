import QtQuick
import Pulsara.Shell

PanelDrumKitConfirm {
    id: panel

    anchors.fill: parent
    confirm: dialog
    deletes: false

    ConfirmLayout {
        id: dialog
        sprite: "restart_alt"
        onYesEvent: panel.YesAction()
    }
}
