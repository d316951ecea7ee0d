import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The debug console, at the middle of the bottom edge. Its buttons are low enough for the margin that
// a full-size panel leaves there, and its sheet grows upwards with the entries, from nothing.
DebugLog {
    id: debugLog

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    width: 1100
    height: Theme.sheetMargin + Theme.sheetPadding
    scrollDebug: sheet
    container: columns
    txDebug: texts
    txTime: times
    txLine: numbers

    UiCard {
        id: sheet
        anchors.bottom: parent.top
        width: parent.width
        height: numbers.text === "" ? 0 : Math.min(columns.height + 2 * Theme.gap, 3 * Theme.touchTarget)
        color: Theme.dim
        radius: Theme.controlRadius

        UiScrollView {
            id: view
            anchors.fill: parent
            anchors.margins: Theme.gap
            contentLength: columns.height

            Node {
                id: columns

                UiParagraph {
                    id: numbers
                    objectName: "debugLine"
                    width: 90
                    size: Theme.smallestSize
                    color: Theme.textMuted
                }
                UiParagraph {
                    id: times
                    objectName: "debugTime"
                    anchors.left: numbers.right
                    width: 130
                    size: Theme.smallestSize
                    color: Theme.textMuted
                }
                // Wider than the view, which cuts it: a line that wrapped would part from its number.
                UiParagraph {
                    id: texts
                    objectName: "debugText"
                    anchors.left: times.right
                    width: 100 * view.width
                    size: Theme.smallestSize
                }
            }
        }
    }
    UiButton {
        objectName: "debugClear"
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: Theme.smallGap / 2
        height: parent.height
        sprite: "delete_sweep"
        onClicked: debugLog.ClearAction()
    }
    UiButton {
        objectName: "debugToggle"
        anchors.left: parent.horizontalCenter
        anchors.leftMargin: Theme.smallGap / 2
        height: parent.height
        sprite: "bug_report"
        onClicked: debugLog.HideShowAction()
    }
}
