#pragma once

#include "shell/lists/RecordingRow.h"

/// The row of one entry of `GameControl::onlineRecording`.
class PanelOnlineRecordingLoadList : public RecordingRow {
    Q_OBJECT
    QML_ELEMENT
    /// Shows the downloads, which stand beside the stars as if they were votes.
    LAYOUT_FIELD(Label*, txTotalStar)
    /// Five stars, which fill by halves.
    LAYOUT_FIELD(Picture*, imgStar)

protected:
    void Fill() override;

private:
    /// `xValue` is in tenths of a star.
    void SetStar(int xValue);
    static QString GetDownloadString(int xDownload);
};
