import QtQuick
import Pulsara.Platform
import Pulsara.Editor

AudioMixerItem {
    id: strip

    required property string drumKitId

    objectName: "strip " + drumKitId
    anchorPoint: Qt.vector2d(0, 0)
    pivot: Qt.vector2d(0, 0)
    width: 511
    height: parent.height - 2 * Theme.smallGap
    txVolume: volume.valueLabel
    txPitch: pitch.valueLabel
    txPan: pan.valueLabel
    sbVolume: fader
    pitchKnob: pitchControl
    panKnob: panControl
    leftSpectrum: leftMeter
    rightSpectrum: rightMeter

    component Meter: UiBar {
        width: 24
        height: parent.height
        radius: 6
        color: Theme.meter
        trackColor: Theme.stageDark
        fillAmount: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Theme.well
    }

    UiButton {
        id: play
        objectName: "stripPlay"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.smallGap }
        height: 264
        color: Theme.panel
        onClicked: strip.BtPlay()

        PieceThumbnail {
            id: picture
            anchors { left: parent.left; leftMargin: Theme.smallGap; verticalCenter: parent.verticalCenter }
            width: 220
            scale: play.pressed ? 0.94 : 1
            drumKitId: strip.drumKitId
        }
        PieceCaption {
            anchors { left: picture.right; right: parent.right; top: parent.top; margins: Theme.gap }
            anchors.leftMargin: Theme.smallGap
            drumKitId: strip.drumKitId
            alignment: Text.AlignRight
        }
        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            width: 84
            height: width
            radius: width / 2
            color: Theme.accent

            UiIcon {
                anchors.centerIn: parent
                sprite: "play_arrow"
                color: Theme.textOnAccent
            }
        }
    }

    MixerSection {
        id: volume
        objectName: "volume"
        anchors { left: parent.left; top: play.bottom; bottom: parent.bottom; margins: Theme.smallGap }
        width: (strip.width - 3 * Theme.smallGap) / 2
        changed: fader.value !== 1
        onReset: strip.BtResetVolumeAction()

        MixerFader {
            id: fader
            objectName: "volumeFader"
            width: 136
            height: parent.height
            onValueChanged: strip.SetVolume(value)
        }
        UiIcon {
            id: speaker
            anchors.horizontalCenter: meters.horizontalCenter
            y: fader.inset - height / 2
            sprite: "volume_up"
            size: Theme.headingSize
            color: Theme.textMuted
        }
        Row {
            id: meters
            anchors { left: fader.right; leftMargin: Theme.smallGap; top: speaker.bottom; topMargin: Theme.smallGap }
            anchors { bottom: parent.bottom; bottomMargin: fader.inset }
            spacing: 8

            Meter { id: leftMeter }
            Meter { id: rightMeter }
        }
    }
    MixerSection {
        id: pitch
        objectName: "pitch"
        anchors { left: volume.right; leftMargin: Theme.smallGap; top: volume.top }
        width: volume.width
        height: (volume.height - Theme.smallGap) / 2
        changed: pitchControl.value !== 0
        onReset: strip.BtResetPitchAction()

        MixerKnob {
            id: pitchControl
            objectName: "pitchKnob"
            anchors.centerIn: parent
            sprite: "music_note"
            lowMark: "−"
            highMark: "+"
            updateValue.onRaised: value => strip.SetPitch(value)
        }
    }
    MixerSection {
        id: pan
        objectName: "pan"
        anchors { left: pitch.left; bottom: volume.bottom }
        width: pitch.width
        height: pitch.height
        changed: panControl.value !== 0
        onReset: strip.BtResetPanAction()

        MixerKnob {
            id: panControl
            objectName: "panKnob"
            anchors.centerIn: parent
            sprite: "headphones"
            lowMark: "L"
            highMark: "R"
            updateValue.onRaised: value => strip.SetPan(value)
        }
    }
}
