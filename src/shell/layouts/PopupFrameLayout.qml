import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// A PanelFrameLayout that scales in and out. Its children go into the frame's body.
PopupPanel {
    id: popup

    default property alias bodyData: frame.bodyData
    property alias actions: frame.actions
    property alias maximumWidth: frame.maximumWidth
    property alias maximumHeight: frame.maximumHeight
    readonly property alias title: frame.title
    readonly property alias body: frame.body

    signal backClicked

    anchors.fill: parent
    active: false
    trImage: frame.sheet

    data: [
        PanelFrameLayout {
            id: frame
            onBackClicked: popup.backClicked()
        },
        UiBlocker {
            visible: popup.hiding
        }
    ]
}
