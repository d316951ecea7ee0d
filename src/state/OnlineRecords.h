#pragma once

#include <QString>

#include <vector>

// The answers of the web service that end up in the app's state. Field names are the JSON keys.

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
};

/// A downloaded recording.
struct JsonOnlineRecordingDownload {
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
};

// The service answers with bare arrays.
using JsonOnlinePresetListV2 = std::vector<JsonOnlinePresetV2>;
using JsonOnlineRecordingListV2 = std::vector<JsonOnlineRecordingV2>;
using JsonOnlineRecordingDownloadList = std::vector<JsonOnlineRecordingDownload>;
