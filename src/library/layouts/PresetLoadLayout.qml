import QtQuick
import Pulsara.Shell
import Pulsara.Library

PanelPresetLoad {
    id: panel

    anchors.fill: parent
    scrollRect: frame.view
    tx_load_preset_title: frame.title

    ListFrameLayout {
        id: frame
        cards: true
        placeholderSprite: panel.empty ? "album" : ""
        onBackClicked: panel.Hide()
    }
}
