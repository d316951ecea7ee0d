import QtQuick
import Pulsara.Platform

// Darkens and blocks everything behind a panel.
Rectangle {
    anchors.fill: parent
    color: Theme.dim

    UiBlocker {}
}
