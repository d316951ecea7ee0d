#pragma once

#include "online/OnlinePaging.h"
#include "shell/lists/ListPanel.h"

/// The recordings that users have shared. A choice downloads one and leads on to its replay.
class PanelOnlineRecordingLoad : public ListPanel {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Label*, tx_load_online_recording_title)
    LAYOUT_FIELD(OnlinePaging*, paging)

public:
    PanelOnlineRecordingLoad() : ListPanel(rowList) {}

    void Open(const PanelArguments&) override { Show(); }
    /// Starts at page 1 of what the search field names, also when the browser is open.
    Q_INVOKABLE void Show();
    /// By the index in `GameControl::onlineRecording`. The panel host waits for the download.
    void LoadRecordingEvent(int xActiveOnlineRecordingsID);

protected:
    void OnCreate() override;
    int ItemCount() const override;
    void OnScrolled(float itemsAboveCentre) override { paging->Prefetch(itemsAboveCentre); }
};
