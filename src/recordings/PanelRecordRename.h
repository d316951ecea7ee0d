#pragma once

#include "platform/ui/TextField.h"
#include "shell/ConfirmPanel.h"
#include "shell/Panel.h"

/// Asks for a stored recording's new name. Any name will do, an empty one too.
class PanelRecordRename : public Panel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(ConfirmPanel*, cpRecordRename)
    LAYOUT_FIELD(TextField*, inputRecordName)

public:
    void Open(const PanelArguments& arguments) override { Show(arguments.index); }
    void Show(int index);
    Q_INVOKABLE void RecordRenameAction();

protected:
    PopupPanel* Popup() const override { return cpRecordRename; }

private:
    /// The recording's place in the stored list.
    int recordId = -1;
};
