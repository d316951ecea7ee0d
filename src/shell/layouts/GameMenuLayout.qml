import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Shell

// The main menu. The top right corner stays free for the capture button, which the scene draws over it.
PanelGameMenu {
    id: menu

    anchors.fill: parent
    menu_back: back.label
    menu_customize: customize.caption
    menu_open_drum: presets.caption
    menu_open_online_drum: onlinePresets.caption
    menu_recording_data: recordings.caption
    menu_online_recording_data: onlineRecordings.caption
    menu_audio_mixer: mixer.caption
    menu_settings: settings.caption
    menu_exit: exit.label
    mediaPlayerView: metronome
    affiliateSlot: affiliates
    affiliateTemplate: "AffiliateListLayout"
    houseAdSlot: houseAd
    houseAdTemplate: "HouseAdLayout"

    UiDim {}
    UiCard {
        anchors.fill: parent
        anchors.margins: Theme.sheetMargin

        Item {
            anchors.fill: parent
            anchors.margins: Theme.sheetPadding

            UiButton {
                id: back
                objectName: "menuBack"
                width: 380
                sprite: "arrow_back"
                look: UiButton.Accent
                onClicked: menu.BtBackAction()
            }
            SpritePicture {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: back.verticalCenter
                name: "logo"
            }
            MenuKitTile {
                id: customize
                objectName: "menuCustomize"
                anchors.top: back.bottom
                anchors.bottom: houseAd.top
                anchors.topMargin: Theme.sheetPadding
                anchors.bottomMargin: houseAd.height > 0 ? Theme.gap : 0
                width: 0.3 * parent.width
                onClicked: menu.BtCustomizeAction()
            }
            // As high as the house ad in it, if any; the kit above gives way.
            Node {
                id: houseAd
                anchors.left: customize.left
                anchors.bottom: affiliates.top
                anchors.bottomMargin: Theme.sheetPadding
                width: customize.width
                height: childrenRect.height
            }
            Grid {
                id: tiles

                readonly property real tileWidth: (width - 2 * spacing) / 3
                readonly property real tileHeight: (houseAd.y + houseAd.height - customize.y - spacing) / 2

                anchors.left: customize.right
                anchors.right: parent.right
                anchors.top: customize.top
                anchors.leftMargin: spacing
                columns: 3
                spacing: Theme.gap

                MenuTile {
                    id: presets
                    objectName: "menuPresets"
                    width: tiles.tileWidth
                    height: tiles.tileHeight
                    badge: "grid_view"
                    onClicked: menu.BtLoadPresetAction()
                }
                MenuTile {
                    id: onlinePresets
                    objectName: "menuOnlinePresets"
                    width: tiles.tileWidth
                    height: tiles.tileHeight
                    badge: "public"
                    onClicked: menu.BtLoadOnlinePresetAction()
                }
                MenuTile {
                    id: mixer
                    objectName: "menuMixer"
                    width: tiles.tileWidth
                    height: tiles.tileHeight
                    badge: "tune"
                    onClicked: menu.BtAudioMixerAction()
                }
                MenuTile {
                    id: recordings
                    objectName: "menuRecordings"
                    width: tiles.tileWidth
                    height: tiles.tileHeight
                    badge: "queue_music"
                    onClicked: menu.BtRecordAction()
                }
                MenuTile {
                    id: onlineRecordings
                    objectName: "menuOnlineRecordings"
                    width: tiles.tileWidth
                    height: tiles.tileHeight
                    badge: "cloud_download"
                    onClicked: menu.BtLoadOnlineRecordDataAction()
                }
                MenuTile {
                    id: settings
                    objectName: "menuSettings"
                    width: tiles.tileWidth
                    height: tiles.tileHeight
                    badge: "settings"
                    onClicked: menu.BtSettingsAction()
                }
            }
            // As high as the strip in it; the tiles give way.
            Node {
                id: affiliates
                anchors.bottom: metronome.top
                width: parent.width
                height: childrenRect.height
            }
            MediaPlayerLayout {
                id: metronome
                anchors.left: parent.left
                anchors.right: exit.left
                anchors.bottom: parent.bottom
                anchors.rightMargin: Theme.gap
            }
            UiButton {
                id: exit
                objectName: "menuExit"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: tiles.tileWidth
                height: metronome.height
                radius: Theme.tileRadius
                sprite: "power_settings_new"
                onClicked: menu.BtExitAction()
            }
        }
    }
}
