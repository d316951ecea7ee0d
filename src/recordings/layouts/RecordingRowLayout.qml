import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Recordings

PanelRecordingLoadList {
    id: row

    txSongName: face.name
    txUserName: face.user
    txSongLength: face.length
    imgPremium: face.badge
    spPro: "verified"
    spOnline: "cloud_done"

    RowFaceLayout {
        id: face
        onClicked: row.BtLoadAction()
        actions: [
            UiButton {
                objectName: "rename"
                look: UiButton.Flat
                sprite: "edit"
                contentColor: Theme.textMuted
                onClicked: row.BtRenameAction()
            },
            UiButton {
                objectName: "delete"
                look: UiButton.Flat
                sprite: "delete"
                contentColor: Theme.textMuted
                onClicked: row.BtDeleteAction()
            }
        ]
    }
}
