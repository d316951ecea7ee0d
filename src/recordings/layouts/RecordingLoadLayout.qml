import QtQuick
import Pulsara.Shell
import Pulsara.Recordings

PanelRecordingLoad {
    id: panel

    anchors.fill: parent
    scrollRect: frame.view
    tx_load_recording_title: frame.title

    ListFrameLayout {
        id: frame
        placeholderSprite: panel.empty ? "queue_music" : ""
        onBackClicked: panel.Hide()
    }
}
