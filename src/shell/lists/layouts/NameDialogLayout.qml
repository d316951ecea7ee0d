import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// A yes/no dialog that asks for a name. Enter says yes.
ConfirmLayout {
    id: dialog

    readonly property alias field: input

    UiTextField {
        id: input
        objectName: "nameField"
        width: parent.width
        height: Theme.largeTouchTarget
        maximumLength: 100
        onAccepted: dialog.YesAction()
    }
}
