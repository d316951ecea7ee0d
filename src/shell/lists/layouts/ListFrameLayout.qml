import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The sheet of a ListPanel; `view` is its `scrollRect`. Further children lie over the list.
PanelFrameLayout {
    id: frame

    // Three columns of cards, or else rows.
    property bool cards: false
    // The Material icon that stands in for the items while there are none; else empty.
    property alias placeholderSprite: placeholder.sprite
    property alias placeholderTone: placeholder.tone
    readonly property alias view: scroll
    readonly property real gridWidth: 2280
    // A card leaves this much of its cell free, and still lines up with the header.
    readonly property real inset: cards ? Theme.gap / 2 : 0
    // What the fifteen cards are sure to cover.
    readonly property real longestView: 1460

    maximumWidth: (cards ? gridWidth : 1776) + 2 * (Theme.sheetPadding - inset)

    UiScrollView {
        id: scroll
        objectName: "list"
        x: -frame.inset
        width: frame.cards ? frame.gridWidth : frame.body.width
        height: Math.min(frame.longestView, frame.body.height / scale)
        scale: frame.cards ? (frame.body.width + 2 * frame.inset) / frame.gridWidth : 1
        transformOrigin: Item.TopLeft
        barOutset: Theme.gap - frame.inset
    }
    IconBadge {
        id: placeholder
        objectName: "listPlaceholder"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.touchTarget / 2
        visible: sprite !== ""
        width: 320
        tone: Theme.textMuted
        opacity: 0.6
    }
}
