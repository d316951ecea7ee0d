import QtQuick
import Pulsara.Platform

// Five stars, of which the share `fillAmount` is filled, to the nearest half.
Picture {
    id: rating

    readonly property int halves: Math.round(10 * fillAmount)

    component Star: UiIcon {
        // Of the rating, those that the stars before this one have not taken.
        required property int halves

        size: Theme.smallIconSize
        sprite: halves === 1 ? "star_half" : "star"
        color: halves > 0 ? Theme.accent : Theme.outline
    }

    implicitWidth: stars.width

    Row {
        id: stars
        anchors.verticalCenter: parent.verticalCenter

        Star { halves: rating.halves }
        Star { halves: rating.halves - 2 }
        Star { halves: rating.halves - 4 }
        Star { halves: rating.halves - 6 }
        Star { halves: rating.halves - 8 }
    }
}
