import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Recordings

// One low bar and no dimming: the kit is what there is to watch.
PanelRecordPlay {
    id: panel

    anchors.fill: parent
    btMedia: media.icon
    spPlay: "play_arrow"
    spPause: "pause"
    slider: seek
    txName: name
    txTime: clock
    txEndTime: length
    txFailed: failure

    component Key: UiButton {
        anchors.verticalCenter: parent.verticalCenter
        look: UiButton.Flat
        radius: width / 2
        icon.size: Theme.largeIconSize
    }

    UiCard {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.sheetMargin
        width: 1856
        height: 176
        color: Qt.alpha(Theme.panel, 0.94)

        UiButton {
            id: back
            objectName: "back"
            x: (parent.height - height) / 2
            y: x
            sprite: "arrow_back"
            onClicked: panel.Hide()
        }
        ShownName {
            id: name
            objectName: "name"
            anchors.left: seek.left
            anchors.right: times.left
            anchors.margins: 28
            y: 20
            bold: true
        }
        Row {
            id: times
            anchors.right: seek.right
            anchors.rightMargin: 28
            anchors.verticalCenter: name.verticalCenter
            visible: !panel.failed

            UiLabel {
                id: clock
                objectName: "clock"
                width: 100
                size: Theme.captionSize
                alignment: Text.AlignRight
            }
            UiLabel {
                width: 32
                text: "/"
                size: Theme.captionSize
                alignment: Text.AlignHCenter
                color: Theme.textMuted
            }
            UiLabel {
                id: length
                objectName: "length"
                width: 92
                size: Theme.captionSize
                color: Theme.textMuted
            }
        }
        // In place of the controls, which could only do nothing.
        UiLabel {
            id: failure
            objectName: "replayFailed"
            anchors.left: name.left
            anchors.right: parent.right
            anchors.top: name.bottom
            anchors.bottom: parent.bottom
            anchors.rightMargin: Theme.gap
            anchors.bottomMargin: Theme.gap / 2
            visible: panel.failed
            verticalAlignment: Text.AlignVCenter
            lines: 2
            color: Theme.danger
        }
        UiSlider {
            id: seek
            objectName: "seek"
            anchors.left: back.right
            anchors.right: keys.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap / 2
            visible: !panel.failed
            onPointerDown: panel.OnPointerDown()
            onPointerUp: panel.OnPointerUp()
        }
        Row {
            id: keys
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            height: parent.height
            spacing: Theme.gap / 2
            visible: !panel.failed

            Key {
                objectName: "backward"
                sprite: "replay_5"
                onClicked: panel.MediaBackward()
            }
            Key {
                id: media
                objectName: "playPause"
                width: Theme.largeTouchTarget
                height: width
                look: UiButton.Accent
                sprite: "play_arrow"
                onClicked: panel.MediaAction()
            }
            Key {
                objectName: "forward"
                sprite: "forward_5"
                onClicked: panel.MediaForward()
            }
            Key {
                objectName: "stop"
                sprite: "stop"
                onClicked: panel.MediaStop()
            }
        }
    }
}
