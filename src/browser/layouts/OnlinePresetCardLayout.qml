import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Browser

PanelOnlinePresetLoadList {
    id: card

    containerDrumkit: face.container
    txPresetName: face.name
    txUserName: face.detail
    txDownload: downloads
    goRemovePreset: remove
    goAddPreset: add
    goMinPreset: minus

    CardFaceLayout {
        id: face
        tone: card.tone
        onClicked: card.BtLoadAction()
        actions: Item {
            width: 160
            height: 122

            UiIcon {
                anchors.horizontalCenter: downloads.horizontalCenter
                anchors.bottom: downloads.top
                size: Theme.smallIconSize
                sprite: "file_download"
                color: Theme.accent
            }
            UiLabel {
                id: downloads
                objectName: "downloads"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: parent.width
                alignment: Text.AlignHCenter
                size: Theme.noteSize
            }
        }

        CardButton {
            id: remove
            objectName: "remove"
            sprite: "exposure_zero"
            tone: Theme.danger
            shift: -12
            onClicked: card.BtRemoveAction()
        }
        CardButton {
            id: add
            objectName: "add"
            anchors.right: parent.right
            sprite: "exposure_plus_1"
            shift: 12
            onClicked: card.BtAddAction()
        }
        CardButton {
            id: minus
            objectName: "minus"
            anchors.right: parent.right
            anchors.top: add.bottom
            sprite: "exposure_neg_1"
            shift: 12
            onClicked: card.BtMinAction()
        }
    }
}
