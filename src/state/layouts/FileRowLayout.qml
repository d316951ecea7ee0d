import QtQuick
import Pulsara.Platform
import Pulsara.State

// A row that hangs from the top of its list. A folder opens by a tap anywhere, a file by its button.
MyFileInfo {
    id: row

    txFileName: name
    btOpen: open
    fileIcon: icon
    icFolderBack: "drive_folder_upload"
    icFolder: "folder"
    icMp3: "music_note"
    icWav: "graphic_eq"

    active: false
    width: parent ? parent.width : 0
    height: rowHeight
    anchorPoint: Qt.vector2d(0.5, 1)
    pivot: Qt.vector2d(0.5, 1)

    UiButton {
        objectName: "openFolder"
        anchors.fill: parent
        active: !open.active
        look: UiButton.Flat
        onClicked: row.BtOpenAction()
    }
    UiIcon {
        id: icon
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.captionSize
        color: Theme.textMuted
    }
    UiLabel {
        id: name
        anchors.left: icon.right
        anchors.right: open.left
        anchors.margins: Theme.gap
        height: parent.height
        size: Theme.captionSize
    }
    UiButton {
        id: open
        objectName: "openFile"
        anchors.right: parent.right
        height: parent.height
        look: UiButton.Flat
        sprite: "play_arrow"
        contentColor: Theme.accent
        icon.size: Theme.bodySize
        onClicked: row.BtOpenAction()
    }
}
