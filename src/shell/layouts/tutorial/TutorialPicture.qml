import QtQuick
import Pulsara.Platform

// A small stage. Its one child is drawn about its own origin, in a room of `extent` that is scaled to
// fit, and exists only while it shows, so that the first page does not wait for the others' pictures.
// Qt 6.4 cannot load such a child from a file whose components are bound.
Rectangle {
    id: stage

    default property alias drawing: loader.sourceComponent
    property size extent: Qt.size(width, height)

    radius: Theme.tileRadius
    color: Theme.well

    data: Loader {
        id: loader
        x: stage.width / 2
        y: stage.height / 2
        active: stage.visible
        transformOrigin: Item.TopLeft
        scale: Math.min(stage.width / stage.extent.width, stage.height / stage.extent.height)
    }
}
