#pragma once

#include "platform/ui/AutoClosingToggle.h"

/// The edit bar's preset button, which opens the menu of new, load and duplicate.
class BtPresetMenu : public AutoClosingToggle {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void PresetMenuAction() { Toggle(); }
};
