#pragma once

#include "platform/ui/Label.h"
#include "shell/lists/ListPanel.h"

/// The stored recordings, the oldest first. A choice leads on to its replay.
class PanelRecordingLoad : public ListPanel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, tx_load_recording_title)

public:
    PanelRecordingLoad() : ListPanel(rowList) {}

    void Open(const PanelArguments&) override { Show(); }
    void Show();
    void RefreshData() override { ShowFromTop(); }

    // By the index of a stored recording.
    void LoadRecordingEvent(int index);
    void RenameRecordingEvent(int index);
    void DeleteRecordingEvent(int index);

protected:
    void OnCreate() override;
    int ItemCount() const override;
};
