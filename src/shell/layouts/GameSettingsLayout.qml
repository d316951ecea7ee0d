import QtQuick
import Pulsara.Platform
import Pulsara.Shell

PanelGameSettings {
    id: panel

    anchors.fill: parent
    puGameSettings: popup
    game_settings_title: popup.title
    game_settings_stick_effect: stick.caption
    game_settings_touch_effect: touch.caption
    game_settings_language: language.caption
    game_settings_show_tutorial: tutorial.caption
    game_settings_credit: credits.caption
    game_settings_rate_us: rate.caption
    game_settings_close: close.label
    imgStickEffect: stick.trailing
    imgTouchEffect: touch.trailing
    spToggleOn: "toggle_on"
    spToggleOff: "toggle_off"
    btFacebook: facebook
    btInstagram: instagram
    btTwitter: twitter

    PopupFrameLayout {
        id: popup
        maximumWidth: 1856
        maximumHeight: 904
        onBackClicked: panel.Hide()

        Column {
            anchors.right: parent.right
            width: choices.width
            spacing: Theme.gap

            SettingsRow {
                id: tutorial
                objectName: "settingsTutorial"
                badge: "school"
                onClicked: panel.BtTutorialAction()
            }
            SettingsRow {
                id: credits
                objectName: "settingsCredits"
                badge: "groups"
                onClicked: panel.BtCreditAction()
            }
            SettingsRow {
                id: rate
                objectName: "settingsRate"
                badge: "star"
                onClicked: panel.BtRateAction()
            }
        }
        Row {
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            UiButton {
                id: facebook
                objectName: "facebook"
                width: 380
                height: close.height
                sprite: "facebook"
                text: "Facebook"
                onClicked: panel.BtFacebookAction()
            }
            UiButton {
                id: instagram
                objectName: "instagram"
                width: 380
                height: close.height
                sprite: "photo_camera"
                text: "Instagram"
                onClicked: panel.BtInstagramAction()
            }
            UiButton {
                id: twitter
                objectName: "twitter"
                width: 380
                height: close.height
                sprite: "alternate_email"
                text: "Twitter"
                onClicked: panel.BtTwitterAction()
            }
        }
        UiButton {
            id: close
            objectName: "settingsClose"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 420
            height: Theme.largeTouchTarget
            look: UiButton.Accent
            onClicked: panel.Hide()
        }
        Column {
            id: choices
            width: (parent.width - Theme.sheetPadding) / 2
            spacing: Theme.gap

            SettingsSwitch {
                id: stick
                objectName: "settingsStick"
                badge: "auto_fix_high"
                onClicked: panel.BtStickAction()
            }
            SettingsSwitch {
                id: touch
                objectName: "settingsTouch"
                badge: "touch_app"
                onClicked: panel.BtTouchAction()
            }
            SettingsRow {
                id: language
                objectName: "settingsLanguage"
                badge: "translate"
                trailing.size: picker.width
                trailing.visible: false
                onClicked: picker.BtLanguageEditor()

                LanguagePickerLayout {
                    id: picker
                    anchors.right: parent.right
                    anchors.rightMargin: (parent.height - height) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    listParent: overlay
                    onSetLanguage: panel.SetLanguage()
                }
            }
        }
    }
    Item {
        id: overlay
        anchors.fill: parent
        visible: !popup.hiding
    }
}
