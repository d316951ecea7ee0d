import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Online

PanelOnlineRecordingLoadList {
    id: row

    txSongName: face.name
    txUserName: face.user
    txSongLength: face.length
    txTotalStar: downloads
    imgPremium: face.badge
    imgStar: stars

    RowFaceLayout {
        id: face
        sprite: "file_download"
        badge.sprite: "verified"
        onClicked: row.BtLoadAction()
        actions: [
            StarRating {
                id: stars
                objectName: "stars"
                width: implicitWidth + Theme.smallGap
                height: Theme.touchTarget
            },
            UiLabel {
                id: downloads
                objectName: "downloads"
                width: 160
                height: Theme.touchTarget
                size: Theme.captionSize
                color: Theme.textMuted
            }
        ]
    }
}
