import QtQuick
import Pulsara.Platform

// A page of the tutorial: a title, which leaves room for the skip button, over a body that takes the
// page's children. A label's objectName is the key of the text that PanelTutorial puts into it.
Node {
    id: page

    default property alias bodyData: body.data
    property alias titleKey: title.objectName

    anchors.fill: parent

    data: [
        UiLabel {
            id: title
            x: Theme.gap
            width: page.width - 480
            height: Theme.touchTarget
            size: Theme.titleSize
            bold: true
            alignment: rightToLeft ? Text.AlignRight : Text.AlignLeft
        },
        Item {
            id: body
            anchors { fill: parent; topMargin: title.height + Theme.sheetMargin }
        }
    ]
}
