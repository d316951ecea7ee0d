pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Editor

DrumKitMenu {
    id: menu

    // Under the edit bar, and beneath its preset menu.
    anchors { left: parent.left; right: parent.right; top: parent.bottom }
    anchors { leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.smallGap }
    z: -1
    height: 336
    edit_info: hint

    UiCard { anchors.fill: parent }

    UiButton {
        id: sets
        objectName: "paletteSets"
        x: Theme.smallGap
        y: Theme.smallGap
        width: 600
        sprite: "grid_view"
        text: CatalogueView.setNames[menu.index]
        label.bold: true
        onClicked: menu.BtDrumSetAction()

        UiIcon {
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            sprite: "unfold_more"
            color: Theme.accent
        }
    }
    UiLabel {
        id: hint
        objectName: "paletteHint"
        anchors { left: sets.left; right: sets.right; top: sets.bottom; bottom: mouseHint.top }
        anchors { leftMargin: Theme.smallGap; topMargin: Theme.smallGap / 2 }
        size: Theme.captionSize
        lines: 4
        color: menu.kitFull ? Theme.danger : Theme.textMuted
    }
    UiPinchHint {
        id: mouseHint
        anchors { horizontalCenter: sets.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.smallGap }
    }

    Rectangle {
        anchors { left: sets.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        anchors.margins: Theme.smallGap
        radius: Theme.controlRadius
        color: Theme.well

        UiScrollView {
            id: strip

            readonly property real cellWidth: 196

            objectName: "paletteStrip"
            anchors { fill: parent; leftMargin: Theme.smallGap / 2; rightMargin: Theme.smallGap / 2 }
            horizontal: true
            contentLength: items.count * cellWidth

            Repeater {
                id: items
                model: CatalogueView.Pieces(menu.index)

                DrumKitMenuItem {
                    id: item

                    required property int index
                    required property string modelData

                    objectName: "palette " + modelData
                    x: index * width
                    width: strip.cellWidth
                    height: strip.height
                    drumSetIndex: menu.index
                    drumKitIndex: index
                    scrollView: strip
                    onClicked: menu.PlayAudio(index)
                    onKitFull: menu.ShowKitFull()

                    Rectangle {
                        anchors { fill: parent; topMargin: 8; bottomMargin: Theme.smallGap }
                        visible: item.pressed || hover.hovered
                        radius: Theme.controlRadius
                        color: item.pressed ? Theme.pressVeil : Theme.hoverVeil
                    }
                    // Sizes follow the real ones a little, so that a splash is not taken for a ride.
                    PieceThumbnail {
                        anchors { centerIn: parent; verticalCenterOffset: -30 }
                        width: 112 + 32 * PieceArt.Radius(drumKitId)
                        drumKitId: item.modelData
                    }
                    UiLabel {
                        anchors { bottom: parent.bottom; bottomMargin: Theme.smallGap }
                        width: parent.width
                        text: CatalogueView.PieceName(item.modelData)
                        size: Theme.captionSize
                        alignment: Text.AlignHCenter
                    }
                    HoverHandler {
                        id: hover
                        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                        cursorShape: item.pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                    }
                }
            }
        }
    }
}
