import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Editor

// The edit bar has no body: its buttons float, so the pieces between them can be seen and reached.
EditMenu {
    id: bar

    // The chooser, which stands 320 units left of the bar with its middle, then just fits.
    readonly property real chooserWidth: 640
    readonly property real slideDistance: height + Theme.gap

    anchorPoint: Qt.vector2d(0, 1)
    pivot: Qt.vector2d(0, 1)
    height: 128
    // Palette and chooser hang far below the bar and would never leave the screen with it.
    opacity: 1 - anchoredPosition.y / slideDistance

    topMenuHidePosition: Qt.vector2d(0, slideDistance)
    topMenuShowPosition: Qt.vector2d(0, 0)
    topMenuTypePosition: Qt.vector2d(chooserWidth, 0)
    topMenuNormalSize: Qt.vector2d(parent.width, height)
    topMenuTypeSize: Qt.vector2d(parent.width - chooserWidth, height)
    presetMenu: presets
    edit_title: title
    edit_new_set: newKit.label
    edit_load_set: loadKit.label
    edit_duplicate_set: duplicateKit.label

    EditBarButton {
        id: play
        objectName: "editPlay"
        x: Theme.gap
        anchors.bottom: parent.bottom
        sprite: "arrow_back"
        onClicked: bar.CanvasManagerShowPlay()
    }
    EditBarButton {
        id: pieces
        objectName: "editPieces"
        anchors { left: play.right; leftMargin: Theme.smallGap; bottom: parent.bottom }
        width: 224
        lit: bar.paletteOpen
        onClicked: bar.CanvasManagerShowDrumKitList()

        UiIcon {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            sprite: pieces.lit ? "expand_less" : "add"
            color: pieces.lit ? pieces.contentColor : Theme.accent
        }
        PieceThumbnail {
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            anchors.verticalCenterOffset: -4
            width: 88
            drumKitId: CatalogueView.Piece(0, "snare")
        }
    }

    BtPresetMenu {
        id: presets
        container: presetList
        anchors { right: mixer.left; rightMargin: Theme.smallGap; bottom: parent.bottom }
        width: 560
        height: Theme.touchTarget

        EditBarButton {
            id: presetButton
            objectName: "editPresets"
            anchors.fill: parent
            lit: presets.open
            onClicked: presets.PresetMenuAction()

            UiIcon {
                id: folder
                x: 1.5 * Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                sprite: "library_music"
                color: presetButton.contentColor
            }
            ShownName {
                id: title
                objectName: "editTitle"
                anchors { left: folder.right; right: chevron.left; margins: Theme.smallGap }
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height - Theme.smallGap
                alignment: Text.AlignHCenter
                bold: true
                lines: 2
                color: presetButton.contentColor
            }
            UiIcon {
                id: chevron
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                sprite: presets.open ? "expand_less" : "expand_more"
                color: presetButton.contentColor
            }
        }
        UiCard {
            id: presetList
            anchors { top: parent.bottom; topMargin: Theme.smallGap }
            width: parent.width
            height: 3 * Theme.touchTarget + 4 * Theme.smallGap
            active: presets.open

            Column {
                anchors { fill: parent; margins: Theme.smallGap }
                spacing: Theme.smallGap

                UiButton {
                    id: newKit
                    objectName: "editNewKit"
                    width: parent.width
                    sprite: "note_add"
                    onClicked: bar.CanvasManagerShowPresetNew()
                }
                UiButton {
                    id: loadKit
                    objectName: "editLoadKit"
                    width: parent.width
                    sprite: "folder_open"
                    onClicked: bar.CanvasManagerShowPresetLoad()
                }
                UiButton {
                    id: duplicateKit
                    objectName: "editDuplicateKit"
                    width: parent.width
                    sprite: "content_copy"
                    onClicked: bar.CanvasManagerShowPresetDuplicate()
                }
            }
        }
    }
    EditBarButton {
        id: mixer
        objectName: "editMixer"
        anchors { right: parent.right; rightMargin: Theme.gap; bottom: parent.bottom }
        sprite: "tune"
        icon.rotation: 90
        onClicked: bar.CanvasManagerShowAudioMixer()
    }
}
