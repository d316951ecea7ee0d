import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// The debug console, in the bottom right corner.
DebugLog {
    id: debugLog

    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.gap
    width: 1100
    height: 2 * Theme.touchTarget + Theme.gap
    scrollDebug: sheet
    container: columns
    txDebug: texts
    txTime: times
    txLine: numbers

    UiCard {
        id: sheet
        anchors.fill: parent
        anchors.rightMargin: Theme.touchTarget + Theme.gap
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
        anchors.right: parent.right
        sprite: "delete_sweep"
        onClicked: debugLog.ClearAction()
    }
    UiButton {
        objectName: "debugToggle"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sprite: "bug_report"
        onClicked: debugLog.HideShowAction()
    }
}
