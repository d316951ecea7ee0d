import QtQuick
import Pulsara.Online

PanelOnlineRecordingLoad {
    id: panel

    anchors.fill: parent
    scrollRect: frame.view
    tx_load_online_recording_title: frame.title
    paging: frame.paging

    OnlineFrameLayout {
        id: frame
        empty: panel.empty
        onSearchWanted: panel.Show()
        onBackClicked: panel.Hide()
    }
}
