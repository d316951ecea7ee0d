#pragma once

#include "state/DrumRecordV2.h"
#include "state/OnlineRecords.h"
#include "state/PresetV2.h"

#include <QStringList>

/// A page of one of the web service's lists. Its entries come from strangers, so an unreadable one costs
/// only itself.
template <typename Entry>
struct OnlinePage {
    std::vector<Entry> entries;
    /// Why, for each entry that was left out.
    QStringList faults;
};

struct OnlinePreset {
    JsonOnlinePresetV2 record;
    PresetKitList kits;
    /// Why, for each piece that was left out.
    QStringList faults;
};

using OnlinePresetPage = OnlinePage<OnlinePreset>;
using OnlineRecordingPage = OnlinePage<JsonOnlineRecordingV2>;

/// The answer to a download, ready to be stored.
struct DownloadedRecording {
    RecordingPtr recording;
    /// The pieces left out of its preset.
    QStringList faults;
};

/// A stranger's pieces without those that no catalogue could hold, with a line in `faults` for each.
/// The kits of a page and the preset of a download both pass through it.
PresetKitList KeepPossiblePieces(const PresetKitList& kits, QStringList& faults);

// A hostile page takes longer than a frame to read, so these may be called on any thread.
// Both throw FormatError for a text that is no page.

OnlinePresetPage ReadPresetPage(const QString& jsonData);
OnlineRecordingPage ReadRecordingPage(const QString& jsonData);
/// The first recording of the answer to the download of `onlineId`, which it keeps whatever the answer
/// says, so that it is never taken for one of the user's own. Throws when none can be read.
DownloadedRecording ReadRecordingDownload(const QString& jsonData, int onlineId);
