import QtQuick
import Pulsara.Platform
import Pulsara.Shell

// A line of the settings that ends in a switch.
SettingsRow {
    id: row

    trailing.size: Theme.touchTarget
    trailing.color: row.trailing.sprite === "toggle_on" ? Theme.accent : Theme.textMuted
}
