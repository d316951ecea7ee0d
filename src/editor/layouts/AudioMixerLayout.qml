import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Shell
import Pulsara.Editor

PanelAudioMixer {
    id: mixer

    readonly property real slideDistance: 192

    anchors.fill: parent
    audio_mixer_title: frame.title
    audioMixerContent: strips
    btBack: frame.backButton
    btBackHide: Qt.vector2d(0, slideDistance)
    btBackShow: Qt.vector2d(0, 0)

    PanelFrameLayout {
        id: frame
        sheet.opacity: 1 - backButton.anchoredPosition.y / mixer.slideDistance
        onBackClicked: mixer.Hide()

        EmptyKitSign {
            anchors.centerIn: parent
            width: 900
            visible: strips.width < Theme.touchTarget
        }
        UiScrollView {
            objectName: "mixerRow"
            // The strips keep this distance from the ends of their row themselves.
            anchors { fill: parent; margins: -Theme.smallGap }
            horizontal: true
            contentLength: strips.width

            Node {
                id: strips
                height: parent.height
            }
        }
    }
}
