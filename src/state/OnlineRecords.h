#pragma once

#include "platform/storage/Json.h"
#include "state/Names.h"
#include "state/PresetV2.h"

#include <QString>

#include <vector>

// The answers of the web service that end up in the app's state. Field names are the JSON keys.
// Their names come from strangers, and are cut as they are read.

/// One entry of a page of online presets.
struct JsonOnlinePresetV2 {
    int id = 0;
    QString user_display_name;
    QString preset_name;
    /// The packed JSON array of its pieces.
    QString preset;
    int total_download = 0;

    static void Members(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("user_display_name", self.user_display_name);
        visit("preset_name", self.preset_name);
        visit("preset", self.preset);
        visit("total_download", self.total_download);
    }
    void Cut() {
        user_display_name = Names::Cut(user_display_name);
        preset_name = Names::Cut(preset_name);
    }
};

/// One entry of a page of online recordings.
struct JsonOnlineRecordingV2 {
    int id = 0;
    QString user_display_name;
    QString recording_name;
    /// Whole seconds.
    int recording_length = 0;
    int star_value = 0;
    int total_download = 0;
    bool is_premium = false;

    static void Members(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("user_display_name", self.user_display_name);
        visit("recording_name", self.recording_name);
        visit("recording_length", self.recording_length);
        visit("star_value", self.star_value);
        visit("total_download", self.total_download);
        visit("is_premium", self.is_premium);
    }
    void Cut() {
        user_display_name = Names::Cut(user_display_name);
        recording_name = Names::Cut(recording_name);
    }
};

/// A downloaded recording.
struct JsonOnlineRecordingDownload {
    /// What each list of touches may unpack to: over 100,000 touches. Millions would hold up the
    /// download, and every save after it.
    static constexpr qsizetype mostTouchBytes = qsizetype{1024} * 1024;

    int online_id = 0;
    QString user_name;
    QString recording_name;
    /// Seconds, with the decimal separator of whoever uploaded it.
    QString recording_length;
    bool is_premium = false;
    /// What PresetV2::ExportToString wrote.
    QString preset;
    /// Packed JSON arrays of numbers: where and when each touch fell.
    QString pos_x;
    QString pos_y;
    QString click_time;

    static void Members(auto& self, auto&& visit) {
        visit("online_id", self.online_id);
        visit("user_name", self.user_name);
        visit("recording_name", self.recording_name);
        visit("recording_length", self.recording_length);
        visit("is_premium", self.is_premium);
        visit("preset", self.preset);
        visit("pos_x", self.pos_x);
        visit("pos_y", self.pos_y);
        visit("click_time", self.click_time);
    }
    void Cut() {
        user_name = Names::Cut(user_name);
        recording_name = Names::Cut(recording_name);
    }
};

// The service answers with bare arrays.
using JsonOnlinePresetListV2 = std::vector<JsonOnlinePresetV2>;
using JsonOnlineRecordingListV2 = std::vector<JsonOnlineRecordingV2>;
using JsonOnlineRecordingDownloadList = std::vector<JsonOnlineRecordingDownload>;

/// The service's page size, which the browsers assume.
constexpr qsizetype pageEntries = 50;

namespace AnswerSize {

/// A name in JSON, with every character escaped in six.
constexpr qsizetype name = 6 * Names::mostCharacters + 2;
/// A web address, with room to spare: servers commonly refuse longer ones.
constexpr qsizetype address = 8000;
/// An entry's keys, numbers, flags and white space.
constexpr qsizetype room = 1000;
/// Keys and the brackets and commas between values, which no entry needs as many as.
constexpr qsizetype valuesOfEntry = 32;

/// The packed form of a text of at most so many bytes in JSON: the Base64 of a gzip that deflate may
/// not have shrunk at all, with each of its slashes written as "\/".
constexpr qsizetype Packed(qsizetype bytes) {
    constexpr qsizetype gzipFrame = 64;
    return 2 * ((bytes + bytes / 1000 + gzipFrame + 2) / 3 * 4);
}

constexpr qsizetype presetEntry = 2 * name + Packed(PresetV2::mostForeignBytes) + room;
constexpr qsizetype recordingEntry = 2 * name + room;
/// The length and the flag are among the room.
constexpr qsizetype download = 2 * name + Packed(PresetV2::mostForeignBytes) +
                               3 * Packed(JsonOnlineRecordingDownload::mostTouchBytes) + room;

} // namespace AnswerSize

template <>
inline constexpr Json::Bounds Json::boundsOf<JsonOnlinePresetListV2> = {
    .characters = AnswerSize::presetEntry* pageEntries,
    .values = AnswerSize::valuesOfEntry* pageEntries,
    .stringCharacters = AnswerSize::Packed(PresetV2::mostForeignBytes),
};
template <>
inline constexpr Json::Bounds Json::boundsOf<JsonOnlineRecordingListV2> = {
    .characters = AnswerSize::recordingEntry* pageEntries,
    .values = AnswerSize::valuesOfEntry* pageEntries,
    .stringCharacters = AnswerSize::name,
};
/// An array of one.
template <>
inline constexpr Json::Bounds Json::boundsOf<JsonOnlineRecordingDownloadList> = {
    .characters = AnswerSize::download,
    .values = AnswerSize::valuesOfEntry,
    .stringCharacters = AnswerSize::Packed(JsonOnlineRecordingDownload::mostTouchBytes),
};
