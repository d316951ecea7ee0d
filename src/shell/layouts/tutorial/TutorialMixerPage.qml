import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The mixer: two of its strips, each with a fader for the volume and knobs for pitch and pan.
TutorialPage {
    component Strip: Item {
        id: strip

        property alias drumKitId: piece.drumKitId
        property real volume
        property alias pitch: pitchKnob.step
        property alias pan: panKnob.step

        Rectangle { anchors.centerIn: parent; width: 460; height: 880; radius: Theme.tileRadius; color: Theme.panel }
        TutorialPiece { id: piece; y: -290; radius: 110 }
        UiBar {
            id: fader
            x: -148
            y: -110
            width: 16
            height: 420
            trackColor: Theme.stageDark
            fillAmount: strip.volume

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: (1 - strip.volume) * fader.height - height / 2
                width: 96
                height: 64
                radius: 14
                color: Theme.outline

                Rectangle { anchors.centerIn: parent; width: 72; height: 8; radius: 4; color: Theme.text }
            }
        }
        TutorialSymbol { x: -140; y: 370; sprite: "volume_up"; color: Theme.textMuted }
        TutorialKnob { id: pitchKnob; x: 80; y: 10; sprite: "music_note" }
        TutorialKnob { id: panKnob; x: 80; y: 290; sprite: "headphones" }
    }

    titleKey: "tutorial_05_title"

    TutorialPicture {
        id: stage
        width: 0.5 * parent.width
        height: parent.height
        extent: Qt.size(1020, 960)

        Item {
            Strip { x: -244; drumKitId: "rock:snare"; volume: 0.85; pitch: 4; pan: -3 }
            Strip { x: 244; drumKitId: "rock:ride"; volume: 0.55; pitch: -2; pan: 7 }
        }
    }
    UiLabel {
        objectName: "tutorial_05_info"
        anchors { left: stage.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        anchors { margins: Theme.gap; leftMargin: Theme.dialogPadding }
        size: Theme.buttonSize
        lines: 16
    }
}
