pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The flag button. Its list opens over the middle of `listParent`, which should fill the screen.
LanguageEditor {
    id: picker

    property Item listParent: picker
    readonly property var languages: entries

    container: list

    component Flag: Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font.family: Theme.flagFamily
        font.pixelSize: Theme.iconSize
    }

    implicitWidth: 208
    implicitHeight: Theme.touchTarget

    UiButton {
        objectName: "languageButton"
        anchors.fill: parent
        color: Theme.well
        onClicked: picker.BtLanguageEditor()

        Flag {
            objectName: "languageFlag"
            x: 1.25 * Theme.gap
            text: picker.languages[picker.shownIndex].flag
        }
        UiIcon {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            sprite: "expand_more"
            color: Theme.textMuted
        }
    }
    Node {
        id: list
        objectName: "languageList"
        parent: picker.listParent
        anchors.fill: parent
        z: 1
        active: picker.open

        UiDim {}
        MouseArea {
            anchors.fill: parent
            onClicked: picker.BtLanguageEditor()
        }
        // All languages at one glance, for there is no time to scroll before the list closes.
        UiCard {
            anchors.centerIn: parent
            width: grid.width + 3 * Theme.gap
            height: grid.height + 3 * Theme.gap

            Grid {
                id: grid
                anchors.centerIn: parent
                columns: 4
                spacing: Theme.gap / 2

                Repeater {
                    // Twenty entries in seven fonts would hold up the opening of the settings.
                    model: list.active ? picker.languages : []

                    UiButton {
                        id: entry

                        required property var modelData
                        readonly property bool checked: modelData.index === picker.shownIndex

                        objectName: "language" + modelData.name
                        width: 436
                        height: 144
                        look: checked ? UiButton.Accent : UiButton.Plain
                        onClicked: picker.Pick(modelData.index)

                        Flag {
                            id: flag
                            x: Theme.gap
                            text: entry.modelData.flag
                        }
                        UiLabel {
                            anchors.left: flag.right
                            anchors.right: entry.checked ? check.left : parent.right
                            anchors.leftMargin: Theme.gap
                            height: parent.height
                            text: entry.modelData.nativeName
                            fontFamily: entry.modelData.fontFamily
                            color: entry.contentColor
                        }
                        UiIcon {
                            id: check
                            objectName: "languageCheck"
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.gap / 2
                            anchors.verticalCenter: parent.verticalCenter
                            active: entry.checked
                            size: Theme.headingSize
                            sprite: "check"
                            color: entry.contentColor
                        }
                    }
                }
            }
        }
    }
}
