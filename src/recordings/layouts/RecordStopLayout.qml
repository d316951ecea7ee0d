import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Recordings

PanelRecordStop {
    id: panel

    anchors.fill: parent
    record_stop_save: save.label
    record_stop_save_load: review.label
    record_stop_dont_save: discard.label

    component Choice: UiButton {
        width: parent.width
        height: Theme.largeTouchTarget
        // Beside the icon in either direction.
        label.alignment: label.rightToLeft ? Text.AlignRight : Text.AlignLeft
    }

    UiDim {}
    UiCard {
        anchors.centerIn: parent
        width: 880
        height: column.height + 2 * column.y

        Column {
            id: column
            x: Theme.dialogPadding
            y: Theme.dialogPadding
            width: parent.width - 2 * x
            spacing: Theme.gap

            Item {
                width: parent.width
                height: badge.height + Theme.gap

                IconBadge {
                    id: badge
                    anchors.horizontalCenter: parent.horizontalCenter
                    sprite: "graphic_eq"
                }
            }
            Choice {
                id: review
                objectName: "saveAndReview"
                look: UiButton.Accent
                sprite: "play_arrow"
                onClicked: panel.BtSaveLoadAction()
            }
            Choice {
                id: save
                objectName: "save"
                sprite: "save"
                onClicked: panel.BtSaveAction()
            }
            Choice {
                id: discard
                objectName: "discard"
                sprite: "delete"
                contentColor: Theme.danger
                onClicked: panel.BtDontSaveAction()
            }
        }
    }
}
