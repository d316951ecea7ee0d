import QtQuick
import Pulsara.Platform
import Pulsara.Editor

DrumKitInfo {
    id: info

    required property string drumKitId

    pivot: Qt.vector2d(0.5, 0)
    width: 5 * Theme.touchTarget + 4 * Theme.smallGap + 2 * Theme.gap
    height: 2 * Theme.touchTarget + Theme.smallGap + 2 * Theme.gap
    dropDownAlt: alt
    dropDownMute: mute
    drumKitOrder: order

    UiCard { anchors.fill: parent }

    PieceThumbnail {
        id: picture
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: reset.verticalCenter }
        width: Theme.touchTarget
        drumKitId: info.drumKitId
    }
    PieceCaption {
        anchors { left: picture.right; leftMargin: Theme.smallGap; right: reset.left; rightMargin: Theme.smallGap }
        anchors.verticalCenter: reset.verticalCenter
        drumKitId: info.drumKitId
    }
    UiButton {
        id: reset
        objectName: "infoReset"
        anchors { right: remove.left; rightMargin: Theme.smallGap; top: remove.top }
        sprite: "restart_alt"
        onClicked: info.ShowPanelResetDrumKit()
    }
    UiButton {
        id: remove
        objectName: "infoDelete"
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        sprite: "delete"
        contentColor: Theme.danger
        onClicked: info.ShowPanelDeleteDrumKit()
    }

    Rectangle {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
        anchors { right: pickers.left; rightMargin: alt.active || mute.active ? Theme.smallGap : 0 }
        height: Theme.touchTarget
        radius: Theme.controlRadius
        color: Theme.well

        UiButton {
            objectName: "infoOrderDown"
            sprite: "arrow_downward"
            onClicked: info.OrderDown()
        }
        Row {
            anchors.centerIn: parent

            UiIcon {
                anchors.verticalCenter: parent.verticalCenter
                sprite: "layers"
                size: Theme.headingSize
                color: Theme.textMuted
            }
            UiLabel {
                id: order
                objectName: "infoOrder"
                width: 64
                alignment: Text.AlignHCenter
                bold: true
            }
        }
        UiButton {
            objectName: "infoOrderUp"
            anchors.right: parent.right
            sprite: "arrow_upward"
            onClicked: info.OrderUp()
        }
    }
    Row {
        id: pickers
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: Theme.smallGap

        MarkerPicker {
            id: alt
            objectName: "infoAlt"
            panel: info
            drumKitId: info.drumKitId
            marker: CatalogueView.AltMarker(drumKitId)
            change.onRaised: value => info.DropDownAltChange(value)
        }
        MarkerPicker {
            id: mute
            objectName: "infoMute"
            panel: info
            drumKitId: info.drumKitId
            marker: CatalogueView.MuteMarker(drumKitId)
            change.onRaised: value => info.DropDownMuteChange(value)
        }
    }

    UiBlocker { visible: info.pieceHeld }
}
