import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The metronome's strip: start and stop, the tempo, the beats in a bar, the volume.
MediaPlayerView {
    id: view

    readonly property bool running: play.sprite === "pause"
    // What the two steppers and the three gaps share.
    readonly property real room: row.width - start.width - volume.width
    readonly property real stepperWidth: Math.min(0.46 * room, 320 + 0.14 * room)

    height: Theme.largeTouchTarget + 2 * Theme.gap
    active: false
    txTempo: tempo.value
    txBeat: beat.value
    imgMetronomeVolume: volume.icon
    btPlayMetronome: play.icon
    spPlay: "play_arrow"
    spPause: "pause"
    spHigh: "volume_up"
    spMedium: "volume_down"
    spLow: "volume_mute"

    Rectangle {
        anchors.fill: parent
        radius: Theme.tileRadius
        color: "transparent"
        border.color: Theme.outline
        border.width: Theme.outlineWidth
    }
    Row {
        id: row
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.leftMargin: 1.5 * Theme.gap
        spacing: (view.room - 2 * view.stepperWidth) / 3

        Row {
            id: start
            height: parent.height
            spacing: Theme.gap

            MetronomeSign {
                anchors.verticalCenter: parent.verticalCenter
                color: view.running ? Theme.accent : Theme.textMuted
            }
            UiButton {
                id: play
                objectName: "metronomePlay"
                width: height
                height: parent.height
                look: view.running ? UiButton.Accent : UiButton.Plain
                onClicked: view.BtPlayMetronomeAction()
            }
        }
        MetronomeStepper {
            id: tempo
            objectName: "tempo"
            width: view.stepperWidth
            sprite: "speed"
            onDown: view.BtTempoDownAction()
            onUp: view.BtTempoUpAction()
        }
        MetronomeStepper {
            id: beat
            objectName: "beat"
            width: view.stepperWidth
            sprite: "music_note"
            onDown: view.BtBeatDownAction()
            onUp: view.BtBeatUpAction()
        }
        UiButton {
            id: volume
            objectName: "metronomeVolume"
            width: height
            height: parent.height
            onClicked: view.BtMetronomeVolumeAction()
        }
    }
}
