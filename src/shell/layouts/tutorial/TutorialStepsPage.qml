import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// Adding, resetting and deleting, step by step, each beside the button that it speaks of.
TutorialPage {
    component Step: Rectangle {
        id: step

        default property alias drawing: picture.drawing
        property alias key: info.objectName

        width: (parent.width - 2 * Theme.gap) / 3
        height: (parent.height - 2 * Theme.gap) / 3
        radius: Theme.tileRadius
        color: Theme.well

        data: [
            TutorialPicture {
                id: picture
                width: 0.36 * step.width
                height: step.height
                extent: Qt.size(280, 280)
            },
            UiLabel {
                x: Theme.gap
                y: Theme.gap / 2
                width: size
                size: Theme.captionSize
                text: step.Positioner.index + 1
                bold: true
                color: Theme.accent
            },
            UiLabel {
                id: info
                anchors { left: picture.right; right: parent.right; top: parent.top; bottom: parent.bottom }
                anchors { margins: Theme.gap / 2; rightMargin: Theme.gap }
                size: step.width < 700 ? Theme.captionSize : (Theme.captionSize + Theme.bodySize) / 2
                lines: 6
            }
        ]
    }
    component Key: TutorialSymbol {
        face: Qt.size(144, 144)
        size: 1.25 * Theme.iconSize
    }
    component SetTile: Rectangle {
        property alias drumKitId: drum.drumKitId
        property bool chosen: false

        width: 112
        height: 92
        radius: Theme.controlRadius / 2
        color: Theme.control
        border { color: Theme.accent; width: chosen ? 2 * Theme.outlineWidth : 0 }

        TutorialPiece { id: drum; x: 56; y: 42; radius: 30 }
    }

    titleKey: "tutorial_04_title"

    UiLabel {
        id: heading
        objectName: "tutorial_04_info"
        x: Theme.gap
        y: -Theme.sheetPadding
        width: parent.width - 480
        alignment: rightToLeft ? Text.AlignRight : Text.AlignLeft
        color: Theme.textMuted
    }
    Grid {
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: parent.bottom }
        anchors.topMargin: Theme.gap
        columns: 3
        spacing: Theme.gap

        Step {
            key: "tutorial_04_content_01"

            Key { sprite: "settings" }
        }
        Step {
            key: "tutorial_04_content_01_a"

            Key {
                face: Qt.size(216, 176)

                TutorialKit { unit: 16 }
            }
        }
        Step {
            key: "tutorial_04_content_02"

            Key {
                face: Qt.size(216, Theme.touchTarget)

                TutorialSymbol { x: -52; sprite: "add" }
                TutorialPiece { x: 44; drumKitId: "pop:snare"; radius: 36 }
            }
        }
        Step {
            key: "tutorial_04_content_03"

            Key {
                face: Qt.size(216, Theme.touchTarget)

                TutorialSymbol { x: -48; sprite: "grid_view"; color: Theme.text }
                TutorialSymbol { x: 52; sprite: "unfold_more" }
            }
        }
        Step {
            key: "tutorial_04_content_04"

            Item {
                SetTile { x: -116; y: -84; drumKitId: "pop:tom_h"; chosen: true }
                SetTile { x: 4; y: -84; drumKitId: "rock:tom_h" }
                SetTile { x: -116; y: 16; drumKitId: "metal:tom_h" }
                SetTile { x: 4; y: 16; drumKitId: "jazz:tom_h" }
            }
        }
        Step {
            key: "tutorial_04_content_05"

            Item {
                Key {
                    y: -48
                    face: Qt.size(216, 80)

                    TutorialPiece { x: -68; drumKitId: "pop:snare"; radius: 26 }
                    TutorialPiece { drumKitId: "pop:tom_h"; radius: 24; opacity: 0.3 }
                    TutorialPiece { x: 68; drumKitId: "pop:splash"; radius: 26 }
                }
                TutorialSymbol { x: -48; y: 44; sprite: "south_east" }
                TutorialPiece {
                    x: 40
                    y: 60
                    drumKitId: "pop:tom_h"
                    radius: 46

                    TutorialFinger { scale: 0.5 }
                }
            }
        }
        Step {
            key: "tutorial_04_content_06"

            TutorialPiece {
                drumKitId: "pop:tom_h"
                radius: 66
                selected: true

                TutorialSymbol { sprite: "open_with"; size: 1.25 * Theme.iconSize; color: Theme.text }
            }
        }
        Step {
            key: "tutorial_04_content_07"

            Key { sprite: "restart_alt" }
        }
        Step {
            key: "tutorial_04_content_08"

            Key { sprite: "delete"; color: Theme.danger }
        }
    }
}
