import Pulsara.Engine

// The menu button of the play screen.
CanvasPlay {
    CornerKey {
        objectName: "menuKey"
        sprite: "settings"
    }
}
