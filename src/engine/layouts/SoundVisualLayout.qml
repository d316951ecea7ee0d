import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Engine

// The level bars, the record button and the logo, in three corners of the play screen.
SoundVisual {
    id: visual

    component LevelBar: UiBar {
        anchorPoint: Qt.vector2d(0, 0)
        width: 2.36 * StageInfo.worldUnit
        height: 14
        radius: 4
        trackColor: Theme.hoverVeil
    }

    soundVisual1: lowerBar
    soundVisual2: upperBar
    clock: clockLabel
    background: blink

    LevelBar {
        id: lowerBar
        objectName: "levelBar1"
        localPosition: Qt.vector2d(1.54, 0.4)
    }
    LevelBar {
        id: upperBar
        objectName: "levelBar2"
        localPosition: Qt.vector2d(1.54, 0.55)
    }
    Node {
        anchorPoint: Qt.vector2d(1, 0)
        localPosition: Qt.vector2d(-1.53, 0.79)

        // Small, and hung below and to the right of its place, to clear the factory kits' floor tom.
        SpritePicture {
            y: Theme.gap
            transformOrigin: Item.TopLeft
            scale: 0.55
            opacity: 0.8
            name: "logo"
        }
    }
    CornerKey {
        id: key
        objectName: "recordKey"
        face: visual.recordKeyFace
        sprite: visual.recording ? "stop" : "fiber_manual_record"
        iconColor: Theme.danger
    }
    Rectangle {
        anchors.left: key.right
        anchors.leftMargin: 16
        y: key.y
        width: 190
        height: key.height
        radius: key.radius
        color: key.color
        visible: visual.recording

        Rectangle {
            id: blink
            anchors.fill: parent
            radius: key.radius
            color: Theme.danger
        }
        UiLabel {
            id: clockLabel
            objectName: "recordClock"
            anchors.fill: parent
            alignment: Text.AlignHCenter
            bold: true
        }
    }
}
