#pragma once

#include "state/OnlineRecords.h"
#include "state/PresetV2.h"

/// One recording: timed touches, and the preset that they were played on.
struct DrumRecordDataV2 {
    /// The `online_id` of a converted or copied recording.
    static constexpr int notOwnId = -1;

    /// Never null in a stored recording.
    PresetPtr preset;
    QString name;
    /// The seconds clock when it was made or downloaded; the sync knows it by this.
    int id = 0;
    /// Its length in seconds.
    float time = 0;
    /// Entry i of each list tells of touch i. Those of a downloaded recording may differ in length.
    std::vector<float> touchWorldX;
    std::vector<float> touchWorldY;
    std::vector<float> touchTime;
    /// 0 when made on this device, and only those are uploaded; above 0 when downloaded.
    int online_id = 0;
    QString online_user_name;
    QString online_recording_name;
    bool online_is_premium = false;

    DrumRecordDataV2() = default;
    /// A new recording, begun now. It keeps a copy of the preset, which later edits do not reach.
    explicit DrumRecordDataV2(const PresetV2& playedOn);
    /// Throws when a part of the download cannot be read.
    explicit DrumRecordDataV2(const JsonOnlineRecordingDownload& download);

    /// A copy with a preset of its own and whole touches only, which does not count as made here.
    DrumRecordDataV2 Copy() const;

    void AddTouch(float worldX, float worldY, float seconds);
    /// The touches that all three lists tell of.
    int TouchCount() const;
    void SetTime(float seconds) { time = seconds; }
    /// For debugging.
    QString ToString() const;

    static constexpr const char* className = "DrumRecordDataV2";
    static constexpr bool missingListsAreEmpty = true;
    static void Members(auto& self, auto&& visit) {
        visit("preset", self.preset);
        visit("name", self.name);
        visit("id", self.id);
        visit("time", self.time);
        visit("touchWorldX", self.touchWorldX);
        visit("touchWorldY", self.touchWorldY);
        visit("touchTime", self.touchTime);
        visit("online_id", self.online_id);
        visit("online_user_name", self.online_user_name);
        visit("online_recording_name", self.online_recording_name);
        visit("online_is_premium", self.online_is_premium);
    }
};

using RecordingPtr = std::shared_ptr<DrumRecordDataV2>;
using RecordingList = std::vector<RecordingPtr>;

/// The root of the record file. Screens name a recording by its index; a wrong one throws
/// std::out_of_range. Nothing here saves.
struct DrumRecordV2 {
    RecordingList drumRecordData;

    /// Appends the recording itself. When its `id` is taken it gets the next free one.
    void AddDrumRecordData(RecordingPtr recording);
    void AddDrumRecordData(const JsonOnlineRecordingDownload& download);
    void DeleteDrumRecordData(int index);
    void RenameDrumRecordData(int index, const QString& newName);

    static constexpr const char* className = "DrumRecordV2";
    static void Members(auto& self, auto&& visit) { visit("drumRecordData", self.drumRecordData); }
};
