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

    component Action: UiButton {
        look: UiButton.Flat
        contentColor: Theme.textMuted
        icon.size: Theme.smallIconSize
    }

    RowFaceLayout {
        id: face
        onClicked: row.BtLoadAction()
        actions: [
            Action {
                objectName: "rename"
                sprite: "edit"
                onClicked: row.BtRenameAction()
            },
            Action {
                objectName: "delete"
                sprite: "delete"
                onClicked: row.BtDeleteAction()
            }
        ]
    }
}
