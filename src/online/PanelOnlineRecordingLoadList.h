#pragma once

#include "shell/lists/RecordingRow.h"
#include "state/OnlineRecords.h"

/// The row of one entry of `GameControl::onlineRecording`.
class PanelOnlineRecordingLoadList : public RecordingRow {
    Q_OBJECT
    QML_ELEMENT
    /// Shows the downloads, which stand beside the stars as if they were votes.
    LAYOUT_FIELD(Label*, txTotalStar)
    /// Five stars, which fill by halves.
    LAYOUT_FIELD(Picture*, imgStar)

public:
    void SetLoadRecordingEvent(VoidDelegateInteger event) { LoadRecordingEvent = std::move(event); }

protected:
    void Fill() override;

private:
    static const JsonOnlineRecordingListV2& OnlineRecording();
    /// `xValue` is in tenths of a star.
    void SetStar(int xValue);
    static QString GetDownloadString(int xDownload);
};
