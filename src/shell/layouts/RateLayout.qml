import QtQuick
import Pulsara.Shell

PanelRate {
    id: panel

    anchors.fill: parent
    confirm: dialog

    ConfirmLayout {
        id: dialog
        sprite: "star"
        onYesEvent: panel.ActionRateUs()
        onNoEvent: panel.ActionLater()
    }
}
