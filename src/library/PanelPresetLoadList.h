#pragma once

#include "platform/ui/Label.h"
#include "shell/language/NameLabel.h"
#include "shell/lists/PresetCard.h"

/// The card of one stored preset.
class PanelPresetLoadList : public PresetCard {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(NameLabel*, loadPresetName)
    LAYOUT_FIELD(Label*, loadPresetTime)

public:
    /// The load button calls it with the preset's key.
    void SetLoadPresetEvent(VoidDelegateString event) { LoadPresetEvent = std::move(event); }

    Q_INVOKABLE void BtLoadAction();
    Q_INVOKABLE void BtDeleteAction();
    Q_INVOKABLE void BtDuplicateAction();

protected:
    void Describe(const PresetV2& preset) override;

private:
    VoidDelegateString LoadPresetEvent;
    QString presetKey;
    QString presetName;
};
