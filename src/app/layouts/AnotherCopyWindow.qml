import QtQuick
import QtQuick.Window
import Pulsara.Platform

// Says that another copy of the app runs on the same data, when that copy cannot be brought forward.
// It stands on its own, without the scene, and is measured in pixels.
Window {
    id: notice

    required property string message
    required property string closeText
    // A Script, which picks the font.
    required property int script
    required property bool rightToLeft
    readonly property var families: [Theme.fontFamily, Theme.arabicFamily, Theme.chineseFamily,
        Theme.hindiFamily, Theme.japaneseFamily, Theme.koreanFamily, Theme.thaiFamily]
    readonly property real padding: 28

    title: "Pulsara"
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + (Screen.height - height) / 2
    width: 600
    height: column.height + 2 * padding
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: Theme.panel
    visible: true

    Shortcut {
        sequences: [StandardKey.Cancel, "Return", "Enter"]
        onActivated: notice.close()
    }

    Column {
        id: column
        LayoutMirroring.enabled: notice.rightToLeft
        LayoutMirroring.childrenInherit: true
        x: notice.padding
        y: notice.padding
        width: notice.width - 2 * x
        spacing: 24

        Text {
            objectName: "noticeText"
            width: parent.width
            text: notice.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            // Mirrored from right to left with the rest.
            horizontalAlignment: Text.AlignLeft
            color: Theme.text
            font.family: notice.families[notice.script]
            font.pixelSize: 17
            lineHeight: 1.2
        }
        Rectangle {
            anchors.right: parent.right
            width: Math.max(120, label.implicitWidth + 48)
            height: 44
            radius: 10
            color: area.pressed ? Qt.darker(Theme.accent, 1.2) : Theme.accent

            Text {
                id: label
                anchors.centerIn: parent
                text: notice.closeText
                color: Theme.textOnAccent
                font.family: notice.families[notice.script]
                font.pixelSize: 16
                font.bold: true
            }
            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: notice.close()
            }
        }
    }
}
