pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Shell

PanelCredits {
    id: panel

    // Stands over a section: its children between two rules.
    component Emblem: Item {
        default property alias symbols: row.data

        width: parent.width
        height: Theme.largeTouchTarget

        data: [
            Row {
                id: row
                anchors.centerIn: parent
                spacing: Theme.gap
            },
            Rectangle {
                anchors { left: parent.left; right: row.left; rightMargin: Theme.margin }
                anchors.verticalCenter: parent.verticalCenter
                height: Theme.outlineWidth
                color: Theme.outline
            },
            Rectangle {
                anchors { left: row.right; right: parent.right; leftMargin: Theme.margin }
                anchors.verticalCenter: parent.verticalCenter
                height: Theme.outlineWidth
                color: Theme.outline
            }
        ]
    }

    anchors.fill: parent
    ppCredit: popup
    txTitle: popup.title
    vectorCredit: recordings
    iconCredit: icons

    PopupFrameLayout {
        id: popup
        maximumWidth: page.width + 2 * Theme.sheetPadding + Theme.gap
        onBackClicked: panel.Hide()

        UiScrollView {
            objectName: "creditsScroll"
            anchors.fill: parent
            contentLength: icons.y + icons.height

            Item {
                id: page
                width: 3 * 528

                Emblem {
                    id: drums

                    Repeater {
                        model: ["rock:crash_1", "rock:snare", "rock:hihat"]

                        PiecePicture {
                            required property string modelData

                            width: drums.height
                            drumKitId: modelData
                            preview: true
                        }
                    }
                }
                ItemCreditAuthor {
                    id: recordings
                    anchors { top: drums.bottom; topMargin: 20 }
                    width: parent.width
                    authorTemplate: "CreditCellLayout"
                }
                Emblem {
                    id: logo
                    anchors { top: recordings.bottom; topMargin: 40 }

                    UiIcon { sprite: "interests" }
                    UiLabel {
                        width: 560
                        text: "Material Icons · Noto"
                        alignment: Text.AlignHCenter
                        bold: true
                    }
                    UiIcon { sprite: "text_fields" }
                }
                ItemCreditAuthor {
                    id: icons
                    anchors { top: logo.bottom; topMargin: 20 }
                    width: parent.width
                    authorTemplate: "CreditCellLayout"
                }
            }
        }
    }
}
