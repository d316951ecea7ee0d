import Pulsara.Engine

// The menu button of the play screen.
CanvasPlay {
    id: strip

    CornerKey {
        objectName: "menuKey"
        face: strip.keyFace
        sprite: "settings"
    }
}
