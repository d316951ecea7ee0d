import QtQuick
import Pulsara.Shell
import Pulsara.Recordings

PanelRecordRename {
    id: panel

    anchors.fill: parent
    cpRecordRename: dialog
    inputRecordName: dialog.field

    NameDialogLayout {
        id: dialog
        sprite: "edit"
        onYesEvent: panel.RecordRenameAction()
    }
}
