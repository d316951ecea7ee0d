#pragma once

#include "online/WebRecords.h"
#include "platform/scene/Delegates.h"
#include "platform/scene/Routine.h"

/// The web service's shared recordings, reached as `GameControl::instance->socialMedia->recording`.
/// Either `onFinished` or `onFailed` runs, in a later frame.
class PSM_Recording {
public:
    /// Fetches a page, counted from 1, for ReadRecordingPage. The caller starts the
    /// routine, and the request ends with it.
    Routine GetServerData(const QString& xSearch, int xPage, VoidDelegateString onFinished,
                          VoidDelegate onFailed = {}) const;

    /// Stores that online recording after the others. The answer is read on the pool thread; one that
    /// holds no readable recording logs one line and is a failure. The download outlives its caller,
    /// so the callbacks must check that what they touch still exists.
    void API_Download(int id, const VoidDelegate& onFinished, const VoidDelegate& onFailed = {}) const;

    // For the library sync.

    /// Adds to `entries` the recordings that were made on this device and that the mirror lacks. They are
    /// taken as they are at this call, though the routine may need many frames to pack them.
    Routine GetNewData(std::vector<JsonRecord>& entries) const;
    /// The ids in the mirror that the library no longer has.
    std::vector<QString> GetDeletedId() const;
    /// The recordings in the mirror that now have another name, from its last to its first.
    std::vector<JsonRecordRename> GetRenameData() const;

    const std::vector<JsonRecord>& ServerData() const;
    const RecordingList& LocalData() const;

private:
    static Routine PostDownload(QString json, int id, VoidDelegate onFinished, VoidDelegate onFailed);

    static QString RecordingPath();
    static QString DownloadPath();
};
