import QtQuick
import Pulsara.Platform
import Pulsara.Online

AffiliateProduct {
    id: card

    implicitHeight: 184
    image: photo
    txName: name
    txPrice: price
    txNormalPrice: normalPrice
    txDiscount: discount

    UiButton {
        objectName: "btProduct"
        anchors.fill: parent
        onClicked: card.ProductClicked()
    }
    Photo {
        id: photo
        x: Theme.gap / 2
        y: x
        width: Math.min(card.height - Theme.gap, 0.3 * card.width)
        height: card.height - Theme.gap
    }
    Rectangle {
        anchors.fill: discount
        radius: height / 2
        color: Theme.accent
    }
    UiLabel {
        id: discount
        anchors.horizontalCenter: photo.horizontalCenter
        anchors.bottom: photo.bottom
        width: 104
        height: 44
        size: Theme.captionSize
        alignment: Text.AlignHCenter
        color: Theme.textOnAccent
        bold: true
    }
    Column {
        id: words
        anchors.left: photo.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 0.75 * Theme.gap

        UiLabel {
            id: name
            width: words.width
            height: 76
            lines: 2
            size: Theme.captionSize
        }
        UiLabel {
            id: price
            width: words.width
            height: 52
            color: Theme.accent
            bold: true
        }
        UiLabel {
            id: normalPrice
            width: words.width
            height: 38
            size: Theme.captionSize
            color: Theme.textMuted
            struckOut: true
        }
    }
}
