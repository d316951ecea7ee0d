pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Platform
import Pulsara.Shell

PanelTutorial {
    id: panel

    anchors.fill: parent
    toggleShowOnStart: mark

    UiDim {}
    UiCard {
        anchors.centerIn: parent
        width: Math.min(2496, parent.width - 2 * Theme.sheetMargin)
        height: parent.height - 2 * Theme.sheetMargin

        Item {
            anchors.fill: parent
            anchors.margins: Theme.sheetPadding

            Item {
                anchors { fill: parent; bottomMargin: next.height + Theme.sheetMargin }

                TutorialPlayPage { active: panel.nowPage === 1 }
                TutorialKitPage { active: panel.nowPage === 2 }
                TutorialGesturesPage { active: panel.nowPage === 3 }
                TutorialStepsPage { active: panel.nowPage === 4 }
                TutorialMixerPage { active: panel.nowPage === 5 }
            }
            UiButton {
                objectName: "tutorialSkip"
                anchors.right: parent.right
                width: 400
                sprite: "close"
                label.objectName: "tutorial_skip"
                onClicked: panel.Close()
            }

            UiButton {
                objectName: "tutorialShowOnStart"
                anchors.bottom: parent.bottom
                width: 600
                height: next.height
                look: UiButton.Flat
                sprite: "check_box_outline_blank"
                icon.opacity: mark.active ? 0 : 1
                label.objectName: "tutorial_show_on_start"
                onClicked: panel.SetTutorialShowOnStart()

                UiIcon {
                    id: mark
                    objectName: "tutorialShowOnStartMark"
                    x: 1.5 * Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    sprite: "check_box"
                    color: Theme.accent
                }
            }
            Row {
                x: Math.min((parent.width - width) / 2, previous.x - width - 2 * Theme.margin)
                anchors.verticalCenter: next.verticalCenter
                spacing: 16

                Repeater {
                    model: panel.pageCount

                    Rectangle {
                        required property int index
                        readonly property bool current: index + 1 === panel.nowPage

                        width: current ? 56 : height
                        height: 20
                        radius: height / 2
                        color: current ? Theme.accent : Theme.outline
                    }
                }
            }
            UiButton {
                id: previous
                objectName: "tutorialPrevious"
                anchors { right: next.left; rightMargin: Theme.gap; bottom: parent.bottom }
                width: next.width
                height: next.height
                active: panel.nowPage > 1
                sprite: "chevron_left"
                label.objectName: "tutorial_prev"
                onClicked: panel.BtPrevAction()
            }
            UiButton {
                id: next
                objectName: "tutorialNext"
                anchors { right: parent.right; bottom: parent.bottom }
                width: 400
                height: Theme.largeTouchTarget
                look: UiButton.Accent
                label.objectName: "tutorial_next"
                label.anchors.rightMargin: Theme.iconSize + Theme.gap
                onClicked: panel.BtNextAction()

                UiIcon {
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    sprite: panel.nowPage < panel.pageCount ? "chevron_right" : "check"
                    color: next.contentColor
                }
            }
        }
    }
}
