import QtQuick
import Pulsara.Shell

// Asks before Exit drops sound that the capture could not write.
ConfirmLayout {
    objectName: "quitConfirm"
    z: 2
    sprite: "error"
    danger: true
}
