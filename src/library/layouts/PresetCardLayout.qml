import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Library

PanelPresetLoadList {
    id: card

    containerDrumkit: face.container
    loadPresetName: face.name
    loadPresetTime: face.detail

    CardFaceLayout {
        id: face
        tone: card.tone
        onClicked: card.BtLoadAction()
        actions: [
            CardButton {
                objectName: "duplicate"
                sprite: "content_copy"
                shift: 28
                onClicked: card.BtDuplicateAction()
            },
            CardButton {
                objectName: "delete"
                sprite: "delete"
                tone: Theme.danger
                onClicked: card.BtDeleteAction()
            }
        ]
    }
}
