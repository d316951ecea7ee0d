#pragma once

#include "platform/ui/TextField.h"
#include "shell/ConfirmPanel.h"
#include "shell/Panel.h"

/// Asks for the name of a new, empty preset. Any name will do, an empty one too.
class PanelPresetNew : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(ConfirmPanel*, cpPresetNew)
    LAYOUT_FIELD(TextField*, inputPresetName)

public:
    void Open(const PanelArguments&) override { Show(); }
    void Show();
    Q_INVOKABLE void NewPresetAction();

protected:
    PopupPanel* Popup() const override { return cpPresetNew; }
};
