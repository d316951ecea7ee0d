#pragma once

#include "platform/ui/Label.h"
#include "shell/Panel.h"

/// Asks what becomes of the recording that has just stopped.
class PanelRecordStop : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, record_stop_save)
    LAYOUT_FIELD(Label*, record_stop_save_load)
    LAYOUT_FIELD(Label*, record_stop_dont_save)

public:
    void Open(const PanelArguments&) override { Show(); }
    void Show();
    /// Saves: a slip of the back key must not cost a take.
    void Hide() override { BtSaveAction(); }

    Q_INVOKABLE void BtSaveAction();
    Q_INVOKABLE void BtSaveLoadAction();
    Q_INVOKABLE void BtDontSaveAction();

private:
    /// False when the panel has been answered already.
    bool SaveAndClose();
};
