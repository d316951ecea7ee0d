#pragma once

#include "platform/ui/Label.h"
#include "shell/lists/PresetListPanel.h"

/// The stored presets, the last opened first. A choice loads one and leads on to play.
class PanelPresetLoad : public PresetListPanel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, tx_load_preset_title)

public:
    void Open(const PanelArguments&) override { Show(); }
    void Show();
    /// Reads the library again and scrolls to the top.
    void RefreshData() override;
    void LoadPresetEvent(const QString& presetKey);

protected:
    void OnCreate() override;
};
