pragma ComponentBehavior: Bound
import QtQuick
import Pulsara.Catalogue
import Pulsara.Shell

// A small kit about this point, 12 by 9 units large.
Item {
    id: kit

    property string setId: "rock"
    property real unit: 20
    // The id of a piece within the set.
    property string leftOut

    Repeater {
        model: [
            { piece: "kick", x: 0.6, y: 2.1 },
            { piece: "floor", x: 3.9, y: 2.1 },
            { piece: "snare", x: -2, y: 1.5 },
            { piece: "tom_h", x: -1.2, y: -1.4 },
            { piece: "tom_m", x: 1.6, y: -1.3 },
            { piece: "hihat", x: -4.4, y: 0.4 },
            { piece: "crash_1", x: -3.6, y: -2.5 },
            { piece: "ride", x: 4.1, y: -2 }
        ]

        TutorialPiece {
            required property var modelData

            visible: modelData.piece !== kit.leftOut
            x: modelData.x * kit.unit
            y: modelData.y * kit.unit
            drumKitId: kit.setId + ":" + modelData.piece
            radius: 0.9 * kit.unit * PieceArt.Radius(drumKitId)
        }
    }
}
