import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.Catalogue

// What the cards of both preset lists share: the kit on a small stage, and two lines of text at its foot.
// The whole face is the load button. Further children lie over it.
Item {
    id: face

    // CardButtons and the like, side by side at the right end of the foot.
    property alias actions: actionRow.data
    // The stage is lit in this colour, which tells sets apart sooner than their small shells do.
    property color tone
    readonly property alias container: miniature
    readonly property alias name: nameLabel
    readonly property alias detail: detailLabel

    signal clicked

    function lit(strength: real): color {
        return Qt.tint(Theme.well, Qt.alpha(tone, tone.a * strength))
    }

    anchors.fill: parent
    anchors.margins: Theme.gap / 2

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        gradient: Gradient {
            GradientStop { position: 0; color: face.lit(0.08) }
            GradientStop { position: stage.height / face.height; color: face.lit(0.45) }
            GradientStop { position: (stage.height + 1) / face.height; color: Theme.well }
        }
    }
    Item {
        id: stage
        anchors.fill: parent
        // Within the rounded corners.
        anchors.leftMargin: Theme.controlRadius / 2
        anchors.rightMargin: Theme.controlRadius / 2
        anchors.bottomMargin: Theme.touchTarget
        clip: true

        EmptyKitSign {
            anchors.centerIn: parent
            width: 400
            visible: miniature.width === 0
        }
        Node {
            id: miniature
            objectName: "miniature"
            x: (stage.width - width) / 2
            y: 166 - height / 2
            // The kit fills the stage, within reason: one drum is not blown up, nor a stray one followed.
            scale: Math.max(0.5, Math.min(0.85, (stage.width - 2 * Theme.gap) / width, 320 / height))
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.controlRadius
        color: area.containsPress ? Theme.hoverVeil : "transparent"
        border.color: area.containsPress || area.containsMouse ? Theme.accent : Theme.outline
        border.width: (area.containsPress ? 3 : 1) * Theme.outlineWidth
    }
    MouseArea {
        id: area
        objectName: "load"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: face.clicked()
    }
    ShownName {
        id: nameLabel
        objectName: "name"
        anchors.left: detailLabel.left
        anchors.right: detailLabel.right
        anchors.bottom: detailLabel.top
        anchors.bottomMargin: -6
        height: 58
        bold: true
    }
    // The sharer's name on a shared kit, the date on a stored one.
    ShownName {
        id: detailLabel
        objectName: "detail"
        anchors.left: parent.left
        anchors.right: actionRow.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 1.25 * Theme.gap
        anchors.bottomMargin: 10
        size: Theme.noteSize
        color: Theme.textMuted
    }
    Row {
        id: actionRow
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
