import QtQuick
import Pulsara.Online
import Pulsara.Browser

PanelOnlinePresetLoad {
    id: panel

    anchors.fill: parent
    scrollRect: frame.view
    tx_load_preset_title: frame.title
    paging: frame.paging

    OnlineFrameLayout {
        id: frame
        cards: true
        empty: panel.empty
        onSearchWanted: panel.Show()
        onBackClicked: panel.Hide()
    }
}
