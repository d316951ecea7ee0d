import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The panel host.
CanvasPanel {
    id: host

    anchors.fill: parent
    container: panels

    UiBlocker {}
    // Keeps the stage from flashing up between two panels.
    UiDim {
        visible: host.awaitingDownload || (host.loading && panels.children.length === 0)
    }
    UiCard {
        objectName: "downloadWait"
        anchors.centerIn: parent
        width: 640
        height: 520
        active: host.awaitingDownload

        IconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.dialogPadding
            sprite: "cloud_download"
        }
        WaitBar {
            anchors.centerIn: parent
            width: cancel.width
        }
        UiButton {
            id: cancel
            objectName: "downloadBack"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.dialogPadding
            height: Theme.largeTouchTarget
            sprite: "arrow_back"
            onClicked: host.BtBackAction()
        }
    }
    Node {
        id: panels
        anchors.fill: parent
    }
    UiBlocker {
        visible: host.loading
    }
}
