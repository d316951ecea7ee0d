#pragma once

#include "platform/ui/TextField.h"
#include "shell/ConfirmPanel.h"
#include "shell/Panel.h"

/// Asks for the name of a preset's copy. Any name will do, an empty one too.
class PanelPresetDuplicate : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(ConfirmPanel*, cpPresetDuplicate)
    LAYOUT_FIELD(TextField*, inputPresetName)

public:
    void Open(const PanelArguments& arguments) override { Show(arguments.presetKey); }
    /// A listed preset's copy only joins the list. Without a key the current preset is copied, and the
    /// copy takes its place.
    void Show(const std::optional<QString>& key);
    Q_INVOKABLE void DuplicatePresetAction();

protected:
    PopupPanel* Popup() const override { return cpPresetDuplicate; }

private:
    std::optional<QString> presetKey;
};
