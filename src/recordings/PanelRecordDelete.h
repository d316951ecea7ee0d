#pragma once

#include "shell/ConfirmPanel.h"
#include "shell/Panel.h"

/// Asks before a stored recording is deleted.
class PanelRecordDelete : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(ConfirmPanel*, cpRecordDelete)

public:
    void Open(const PanelArguments& arguments) override { Show(arguments.index); }
    void Show(int index);
    Q_INVOKABLE void DeleteRecordAction();

protected:
    PopupPanel* Popup() const override { return cpRecordDelete; }

private:
    /// The recording's place in the stored list.
    int recordId = -1;
};
