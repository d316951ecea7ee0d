import QtQuick
import Pulsara.Platform
import Pulsara.Shell
import Pulsara.State

// A yes/no dialog that asks for a name. Enter says yes.
ConfirmLayout {
    id: dialog

    readonly property alias field: input

    UiTextField {
        id: input
        objectName: "nameField"
        width: parent.width
        height: Theme.largeTouchTarget
        maximumLength: Names.Limit.characters
        onAccepted: dialog.YesAction()
    }
}
