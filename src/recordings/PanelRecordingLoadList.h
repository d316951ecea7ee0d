#pragma once

#include "shell/lists/RecordingRow.h"

/// The row of one stored recording.
class PanelRecordingLoadList : public RecordingRow {
    Q_OBJECT
    QML_ELEMENT
    /// The badges of a downloaded recording, premium or not.
    LAYOUT_FIELD(QString, spPro)
    LAYOUT_FIELD(QString, spOnline)

public:
    VoidDelegateInteger RenameRecordingEvent;
    VoidDelegateInteger DeleteRecordingEvent;

    Q_INVOKABLE void BtRenameAction() { Raise(RenameRecordingEvent); }
    Q_INVOKABLE void BtDeleteAction() { Raise(DeleteRecordingEvent); }

protected:
    void Fill() override;
};
