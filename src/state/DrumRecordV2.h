#pragma once

#include "state/OnlineRecords.h"
#include "state/PresetV2.h"
#include "state/RecordedTouches.h"

/// One recording: timed touches, and the preset that they were played on.
struct DrumRecordDataV2 : RecordedTouches {
    /// The `online_id` of a converted or copied recording.
    static constexpr int notOwnId = -1;

    /// Never null in a stored recording.
    PresetPtr preset;
    /// 0 when made on this device, and only those are uploaded; above 0 when downloaded.
    int online_id = 0;
    QString online_user_name;
    QString online_recording_name;
    bool online_is_premium = false;

    DrumRecordDataV2() = default;
    /// A new recording, begun now. It keeps a copy of the preset, which later edits do not reach.
    explicit DrumRecordDataV2(const PresetV2& playedOn);
    /// Throws when a part of the download cannot be read. Its id is 0 until it is stored, and the pieces
    /// left out of its preset are as in PresetV2::Parse.
    explicit DrumRecordDataV2(const JsonOnlineRecordingDownload& download, QStringList* skipped = nullptr);

    /// A copy with a preset of its own and whole touches only, which does not count as made here.
    DrumRecordDataV2 Copy() const;
    /// For debugging.
    QString ToString() const;

    static constexpr const char* className = "DrumRecordDataV2";
    static constexpr bool missingListsAreEmpty = true;
    static void Members(auto& self, auto&& visit) {
        visit("preset", self.preset);
        RecordedTouches::Members(self, visit);
        visit("online_id", self.online_id);
        visit("online_user_name", self.online_user_name);
        visit("online_recording_name", self.online_recording_name);
        visit("online_is_premium", self.online_is_premium);
    }
};

using RecordingPtr = std::shared_ptr<DrumRecordDataV2>;
using RecordingList = std::vector<RecordingPtr>;

/// The root of the record file.
struct DrumRecordV2 : RecordingLibrary<DrumRecordDataV2> {
    static constexpr const char* className = "DrumRecordV2";
};
