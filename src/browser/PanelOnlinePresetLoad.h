#pragma once

#include "online/OnlinePaging.h"
#include "shell/lists/PresetListPanel.h"

/// The presets that users have shared. A choice takes one into the library and leads on to play.
class PanelOnlinePresetLoad : public PresetListPanel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, tx_load_preset_title)
    LAYOUT_FIELD(OnlinePaging*, paging)

public:
    void Open(const PanelArguments&) override { Show(); }
    /// Starts at page 1 of what the search field names, also when the browser is open.
    Q_INVOKABLE void Show();
    /// By the index in `GameControl::activePresets`.
    void LoadPresetEvent(int xActiveOnlinePresetsID);

protected:
    void OnCreate() override;
    void OnScrolled(float itemsAboveCentre) override { paging->Prefetch(itemsAboveCentre); }
};
