import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Online
import Pulsara.State

// The sheet of an online browser: a list with a search, and signs for a page that is on its way, has
// failed or holds nothing. They stand in the middle of an empty list, and else at its foot.
ListFrameLayout {
    id: frame

    // Whether the list has no items.
    required property bool empty
    readonly property alias paging: pages
    readonly property bool loading: pages.status === OnlinePaging.Status.loading
    readonly property bool failed: pages.status === OnlinePaging.Status.failed
    // The search button then asks again for the page that failed.
    readonly property bool retrying: failed && !empty

    signal searchWanted

    placeholderSprite: !empty ? "" : loading ? "cloud_download" : failed ? "cloud_off" : "search_off"
    placeholderTone: loading ? Theme.accent : failed ? Theme.danger : Theme.textMuted

    actions: [
        UiTextField {
            id: search
            objectName: "searchField"
            width: 600
            maximumLength: Names.Limit.characters
            onAccepted: frame.searchWanted()
        },
        UiButton {
            objectName: "search"
            look: UiButton.Accent
            sprite: frame.retrying ? "refresh" : "search"
            onClicked: frame.retrying ? pages.Retry() : frame.searchWanted()
        }
    ]

    OnlinePaging {
        id: pages
        inputSearch: search
    }
    Item {
        id: signPlace
        x: frame.body.width / 2
        y: frame.empty ? frame.body.height / 2 + 224 : frame.body.height + Theme.sheetPadding / 2
    }
    WaitBar {
        objectName: "pageLoading"
        anchors.centerIn: signPlace
        width: 320
        visible: frame.loading
    }
    UiButton {
        objectName: "retry"
        anchors.centerIn: signPlace
        width: 320
        active: frame.failed && frame.empty
        sprite: "refresh"
        onClicked: pages.Retry()
    }
    Rectangle {
        objectName: "pageFailed"
        anchors.horizontalCenter: signPlace.horizontalCenter
        anchors.bottom: signPlace.bottom
        width: 176
        height: 80
        radius: height / 2
        visible: frame.retrying
        color: Theme.panel
        border.color: Theme.danger
        border.width: 1.5 * Theme.outlineWidth

        UiIcon {
            anchors.centerIn: parent
            size: Theme.smallIconSize
            sprite: "cloud_off"
            color: Theme.danger
        }
    }
}
