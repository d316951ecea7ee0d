import QtQuick
import Pulsara.Platform
import Pulsara.Catalogue
import Pulsara.Engine

// The drum surface: the stage with its pieces, and above them what a hit shows.
DrumManager {
    component Ring: Node {
        objectName: "hitRing"
        active: false
        // It has faded away by the time it stops growing.
        opacity: Math.min(1, 1.6 * (1.25 - scale))

        SpritePicture {
            x: -width / 2
            y: -height / 2
            name: "ring"
        }
    }
    component Stick: Node {
        objectName: "stick"
        active: false

        SpritePicture {
            x: -width / 2
            y: -height / 2
            name: "stick"
        }
    }

    pieceLayer: pieces
    drumHit: rings
    drumSticks: sticks
    soundVisual: visual

    // The stage: its floor and the pieces on it.
    Node {
        id: stage
        anchors.fill: parent

        Backdrop {
            anchors.fill: parent
            centre: Theme.stageLight
            edge: Theme.stageDark
        }
        Node {
            id: pieces
            anchors.fill: parent
        }
    }
    // Where the scene graph draws geometry, redrawing a hundred pieces for each frame of a press would
    // cost the frame; the stage is drawn from a picture of it instead, and only what moves afresh.
    CachedLayer {
        anchors.fill: parent
        source: stage
        parts: pieces
        cached: GraphicsInfo.api !== GraphicsInfo.Software
    }
    EmptyKitSign {
        objectName: "emptyStage"
        anchors.centerIn: parent
        // Clear of the open palette.
        anchors.verticalCenterOffset: 130
        width: 1200
        visible: pieces.children.length === 0

        // The stage is also bare for a moment whenever a kit loads.
        SequentialAnimation on opacity {
            running: pieces.children.length === 0

            PropertyAction { value: 0 }
            PauseAnimation { duration: 300 }
            NumberAnimation { to: 1; duration: 200 }
        }
    }
    DrumHit {
        id: rings
        anchors.fill: parent
        drumHit1: ring1
        drumHit2: ring2

        Ring { id: ring1 }
        Ring { id: ring2 }
    }
    DrumSticks {
        id: sticks
        anchors.fill: parent
        drumSticks1: stick1
        drumSticks2: stick2

        Stick { id: stick1 }
        Stick { id: stick2 }
    }
    SoundVisualLayout {
        id: visual
        anchors.fill: parent
    }
}
