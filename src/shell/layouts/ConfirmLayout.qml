import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The yes/no dialog. Its children stand in a column between the text and the buttons, as in
//     ConfirmLayout { id: dialog; UiTextField { width: parent.width; onAccepted: dialog.YesAction() } }
ConfirmPanel {
    id: dialog

    default property alias extraData: extra.data
    // Further buttons, between the two answers; give each the width `buttonWidth`.
    property alias buttons: extraButtons.data
    // The Material icon above the title, if any.
    property string sprite: ""
    // Whether saying yes destroys something.
    property bool danger: false
    readonly property real buttonWidth: (column.width + Theme.gap) / (2 + extraButtons.children.length)
                                        - Theme.gap

    anchors.fill: parent
    active: false
    trImage: card
    txTitle: title
    txContent: content
    txName: name
    txYes: yes.label
    txNo: no.label

    data: [
        UiDim {},
        UiCard {
            id: card
            anchors.centerIn: parent
            width: 1240
            height: column.height + 2 * column.y

            Column {
                id: column
                x: Theme.dialogPadding
                y: Theme.dialogPadding
                width: parent.width - 2 * x
                spacing: Theme.gap

                IconBadge {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: dialog.sprite !== ""
                    sprite: dialog.sprite
                    tone: dialog.danger ? Theme.danger : Theme.accent
                }
                UiLabel {
                    id: title
                    objectName: "dialogTitle"
                    width: parent.width
                    height: Theme.titleHeight
                    size: Theme.titleSize
                    bold: true
                    alignment: Text.AlignHCenter
                }
                // The text may quote a name of any length.
                UiScrollView {
                    width: parent.width
                    height: Math.min(content.height, 420)
                    contentLength: content.height

                    UiParagraph {
                        id: content
                        objectName: "dialogContent"
                        longest: 1000
                        width: column.width
                        alignment: Text.AlignHCenter
                    }
                }
                ShownName {
                    id: name
                    objectName: "dialogName"
                    width: parent.width
                    visible: text !== ""
                    lines: 2
                    alignment: Text.AlignHCenter
                }
                Column {
                    id: extra
                    width: parent.width
                    visible: children.length > 0
                    spacing: Theme.gap
                }
                Row {
                    topPadding: Theme.sheetMargin
                    spacing: Theme.gap

                    UiButton {
                        id: no
                        objectName: "no"
                        width: dialog.buttonWidth
                        height: Theme.largeTouchTarget
                        onClicked: dialog.NoAction()
                    }
                    Row {
                        id: extraButtons
                        visible: children.length > 0
                        spacing: Theme.gap
                    }
                    UiButton {
                        id: yes
                        objectName: "yes"
                        width: dialog.buttonWidth
                        height: Theme.largeTouchTarget
                        look: dialog.danger ? UiButton.Danger : UiButton.Accent
                        onClicked: dialog.YesAction()
                    }
                }
            }
        },
        UiBlocker {
            visible: dialog.hiding
        }
    ]
}
