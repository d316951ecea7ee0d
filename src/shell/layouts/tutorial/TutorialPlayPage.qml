import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Shell

// Playing: a hit on the snare, the halves of the hi-hat, the ride's bell, and a choked crash.
TutorialPage {
    // Outlines a zone about its parent's origin.
    component Zone: Rectangle {
        anchors.centerIn: parent
        height: width
        radius: width / 2
        color: "transparent"
        border { color: Theme.text; width: 3 * Theme.outlineWidth }
    }
    component Cell: TutorialPicture {
        width: (parent.width - 3 * Theme.gap) / 4
        height: parent.height
        extent: Qt.size(480, 480)
    }

    titleKey: "tutorial_01_title"

    Row {
        id: pictures
        width: parent.width
        height: Math.min(snare.width + Theme.gap, 0.5 * parent.height)
        spacing: Theme.gap

        Cell {
            id: snare

            TutorialPiece {
                y: -18
                drumKitId: "pop:snare"
                radius: 168

                SpritePicture { x: -148; y: 50; width: 88; height: width; name: "marker_rim" }
                TutorialFinger { x: 10; y: -20 }
            }
        }
        Cell {
            TutorialPiece {
                drumKitId: "pop:hihat"
                radius: 185

                TutorialFinger { x: -85; y: -90; hand: false }
                TutorialFinger { x: 85; y: -90; hand: false }
            }
        }
        Cell {
            TutorialPiece {
                drumKitId: "pop:ride"
                radius: 195

                Zone { width: 190 }
                TutorialFinger { x: 38; y: 30 }
            }
        }
        Cell {
            TutorialPiece {
                drumKitId: "pop:crash_1"
                radius: 185

                Item {
                    x: 100
                    y: -100

                    SpritePicture { anchors.centerIn: parent; width: 92; height: width; name: "marker_mute" }
                    Zone { width: 124 }
                }
                TutorialSymbol { x: 185; y: 185; sprite: "volume_off" }
            }
        }
    }
    ImgWomanCountry {
        id: drummer
        anchors.verticalCenter: info.verticalCenter
        width: snare.width
        height: 420
        imgWoman: portrait
        spDefault: "snare"
        spBrazil: "timbal"
        spEgypt: "darbuka"
        spIndian: "tabla"
        spIndonesian: "kendang"
        spThai: "klong_yao"

        Picture {
            id: portrait
            objectName: "drummer"
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.margin, parent.height)
            height: width

            DrummerPortrait {
                anchors.fill: parent
                drum: portrait.sprite
            }
        }
    }
    UiLabel {
        id: info
        objectName: "tutorial_01_info"
        anchors { left: drummer.right; right: parent.right; top: pictures.bottom; bottom: parent.bottom }
        anchors { margins: Theme.gap; leftMargin: Theme.margin; bottomMargin: 0 }
        size: Theme.buttonSize
        lines: 12
    }
}
