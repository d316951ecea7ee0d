#pragma once

#include "online/DownloadBand.h"
#include "online/PSM_Preset.h"
#include "platform/ui/Label.h"
#include "shell/language/NameLabel.h"
#include "shell/lists/PresetCard.h"

/// The card of one shared preset.
class PanelOnlinePresetLoadList : public PresetCard {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(NameLabel*, txPresetName)
    LAYOUT_FIELD(NameLabel*, txUserName)
    LAYOUT_FIELD(Label*, txDownload)
    /// The buttons that maintain the preset's download count. A production build does not show them.
    LAYOUT_FIELD(Node*, goRemovePreset)
    LAYOUT_FIELD(Node*, goAddPreset)
    LAYOUT_FIELD(Node*, goMinPreset)

public:
    /// The load button calls it with the card's index.
    void SetLoadPresetEvent(VoidDelegateInteger event) { LoadPresetEvent = std::move(event); }

    Q_INVOKABLE void BtLoadAction();
    Q_INVOKABLE void BtRemoveAction() { Maintain(&PSM_Preset::API_RemoveTotalDownload); }
    Q_INVOKABLE void BtAddAction() { Maintain(&PSM_Preset::API_AddTotalDownload); }
    Q_INVOKABLE void BtMinAction() { Maintain(&PSM_Preset::API_MinTotalDownload); }

protected:
    void Describe(const PresetV2& preset) override;

private:
    static QString GetDownloadString(int xDownload) { return DownloadBand(xDownload); }
    void Maintain(void (PSM_Preset::*request)(int, const VoidDelegate&) const);
    /// The one sign that the service took a request, whichever of the three it was.
    void RemoveActionCompleted() { goRemovePreset->SetActive(false); }

    VoidDelegateInteger LoadPresetEvent;
    QString presetKey;
};
