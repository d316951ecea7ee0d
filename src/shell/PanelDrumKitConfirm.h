#pragma once

#include "shell/ConfirmPanel.h"
#include "shell/Panel.h"

/// Asks before a piece on the surface is deleted or reset.
class PanelDrumKitConfirm : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(ConfirmPanel*, confirm)
    /// Otherwise it resets.
    LAYOUT_FIELD(bool, deletes)

public:
    void Open(const PanelArguments& arguments) override;
    Q_INVOKABLE void YesAction();

protected:
    PopupPanel* Popup() const override { return confirm; }

private:
    int index = -1;
};
