/*
 * Declares the popup that confirms a deletion; Open unpacks the arguments for Show, and the key
 * waits in the panel until the user agrees.
 */
#pragma once

#include "shell/ConfirmPanel.h"
#include "shell/Panel.h"

/// Asks before a stored preset is deleted.
class PanelPresetDelete : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(ConfirmPanel*, cpPresetDelete)

public:
    // A missing key is passed on as an empty string.
    void Open(const PanelArguments& arguments) override {
        Show(arguments.presetName, arguments.presetKey.value_or(QString()));
    }
    void Show(const QString& name, const QString& key);
    Q_INVOKABLE void DeletePresetAction();

protected:
    PopupPanel* Popup() const override { return cpPresetDelete; }

private:
    QString presetKey;
};
