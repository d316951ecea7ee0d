import QtQuick
import Pulsara.Shell
import Pulsara.Recordings

PanelRecordDelete {
    id: panel

    anchors.fill: parent
    cpRecordDelete: dialog

    ConfirmLayout {
        id: dialog
        sprite: "delete"
        danger: true
        onYesEvent: panel.DeleteRecordAction()
    }
}
