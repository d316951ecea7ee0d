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
        Rectangle {
            id: track
            anchors.centerIn: parent
            width: cancel.width
            height: 12
            radius: height / 2
            color: Theme.well

            Rectangle {
                id: runner
                width: track.width / 4
                height: track.height
                radius: track.radius
                color: Theme.accent

                SequentialAnimation on x {
                    running: host.awaitingDownload
                    loops: Animation.Infinite

                    NumberAnimation { to: track.width - runner.width; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: 700; easing.type: Easing.InOutSine }
                }
            }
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
