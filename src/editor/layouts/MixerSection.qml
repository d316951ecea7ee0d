import QtQuick
import Pulsara.Platform

// One control of a strip, above the button that shows its value and resets it.
Item {
    id: section

    default property alias control: slot.data
    // While the value is not its default.
    property bool changed: false
    readonly property alias valueLabel: reading

    signal reset

    Item {
        id: slot
        anchors { top: parent.top; bottom: button.top; bottomMargin: Theme.smallGap }
        width: parent.width
    }
    UiButton {
        id: button
        objectName: section.objectName + "Reset"
        anchors.bottom: parent.bottom
        width: parent.width
        color: Theme.panel
        onClicked: section.reset()

        UiLabel {
            id: reading
            objectName: section.objectName + "Value"
            anchors { left: parent.left; leftMargin: Theme.smallGap; right: symbol.left }
            height: parent.height
            alignment: Text.AlignHCenter
            bold: true
            color: section.changed ? Theme.accent : Theme.text
        }
        UiIcon {
            id: symbol
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            sprite: "restart_alt"
            size: Theme.headingSize
            color: section.changed ? Theme.text : Theme.textMuted
            opacity: section.changed ? 1 : 0.5
        }
    }
}
