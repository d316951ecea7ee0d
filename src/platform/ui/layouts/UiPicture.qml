import QtQuick
import Pulsara.Platform

// The image that `sprite` names, fitted into the node.
Picture {
    id: picture

    property alias sourceSize: image.sourceSize
    property alias fillMode: image.fillMode
    property alias asynchronous: image.asynchronous

    Image {
        id: image
        anchors.fill: parent
        source: picture.sprite.includes(":") ? picture.sprite : StageInfo.AssetUrl(picture.sprite)
        fillMode: Image.PreserveAspectFit
        mipmap: true
    }
}
