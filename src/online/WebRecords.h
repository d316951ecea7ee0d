#pragma once

#include "state/DrumRecordV2.h"

// What the app sends to the web service, and the products that it gets from there; the other answers
// are in state/OnlineRecords.h. Field names are the JSON keys, in the order in which they are written.

/// A preset as it is uploaded.
struct JsonPresetV2 {
    QString key;
    QString name;
    /// The packed JSON array of its pieces, with their numbers rounded to two decimals.
    QString preset;

    static JsonPresetV2 Of(const PresetV2& preset);

    bool operator==(const JsonPresetV2&) const = default;
    /// Whether an entry has the same key, name and pieces.
    bool IsOnList(const std::vector<JsonPresetV2>& list) const;

    static constexpr const char* className = "JsonPresetV2";
    static void Members(auto& self, auto&& visit) {
        visit("key", self.key);
        visit("name", self.name);
        visit("preset", self.preset);
    }
};

/// A recording as it is uploaded.
struct JsonRecord {
    QString id;
    QString name;
    /// Seconds to one decimal, and the only number that is written in the device's culture.
    QString time;
    /// What PresetV2::ExportToString wrote.
    QString preset;
    /// Packed JSON arrays of numbers rounded to three decimals.
    QString touchWorldX;
    QString touchWorldY;
    QString touchTime;

    static JsonRecord Of(const DrumRecordDataV2& recording);
    /// Reads what ToString wrote. Any other text logs one line and gives a record of null texts.
    static JsonRecord Parse(const QString& xJsonString);
    QString ToString() const;

    /// Both go by the id alone.
    bool IsOnList(const std::vector<JsonRecord>& list) const;
    bool IsOnList(const std::vector<QString>& ids) const;
    /// The other name that this recording now has in `list`; empty when it has none.
    QString IsRename(const RecordingList& list) const;

    static constexpr const char* className = "JsonRecord";
    static void Members(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("name", self.name);
        visit("time", self.time);
        visit("preset", self.preset);
        visit("touchWorldX", self.touchWorldX);
        visit("touchWorldY", self.touchWorldY);
        visit("touchTime", self.touchTime);
    }
};

struct JsonRecordRename {
    QString id;
    QString name;

    static void Members(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("name", self.name);
    }
};

/// What one library sync sends.
struct LibraryChanges {
    /// New or changed.
    std::vector<JsonPresetV2> presets = {};
    std::vector<QString> deletedPresetKeys = {};
    std::vector<JsonRecord> recordings = {};
    std::vector<QString> deletedRecordingIds = {};
    std::vector<JsonRecordRename> renamedRecordings = {};
};

/// The body of the library sync.
struct JsonUserV2 {
    QString gpgs_id;
    QString gpgs_display_name;
    QString gpgs_image_url;
    QString device_identifier;
    QString device_name;
    QString device_model;
    QString device_operating_system;
    QString device_language;
    /// Each of these five is itself the JSON text of a list.
    QString presets;
    QString delete_presets;
    QString recording;
    QString delete_recording;
    QString rename_recording;

    /// Fills those five.
    void SetChanges(const LibraryChanges& changes);

    static void Members(auto& self, auto&& visit) {
        visit("gpgs_id", self.gpgs_id);
        visit("gpgs_display_name", self.gpgs_display_name);
        visit("gpgs_image_url", self.gpgs_image_url);
        visit("device_identifier", self.device_identifier);
        visit("device_name", self.device_name);
        visit("device_model", self.device_model);
        visit("device_operating_system", self.device_operating_system);
        visit("device_language", self.device_language);
        visit("presets", self.presets);
        visit("delete_presets", self.delete_presets);
        visit("recording", self.recording);
        visit("delete_recording", self.delete_recording);
        visit("rename_recording", self.rename_recording);
    }
};

struct JsonPresetDownloadV2 {
    QString gpgs_id;
    int preset_id = 0;

    static void Members(auto& self, auto&& visit) {
        visit("gpgs_id", self.gpgs_id);
        visit("preset_id", self.preset_id);
    }
};

struct JsonRecordingDownload {
    QString gpgs_id;
    int recording_id = 0;

    static void Members(auto& self, auto&& visit) {
        visit("gpgs_id", self.gpgs_id);
        visit("recording_id", self.recording_id);
    }
};

/// An affiliate product.
struct JsonOnlineAffilaiteV2 {
    int product_id = 0;
    QString name;
    QString url;
    /// An address.
    QString photo;
    /// Stands before each price.
    QString curr;
    /// The current and the normal price.
    QString cur_price;
    QString nor_price;

    static void Members(auto& self, auto&& visit) {
        visit("product_id", self.product_id);
        visit("name", self.name);
        visit("url", self.url);
        visit("photo", self.photo);
        visit("curr", self.curr);
        visit("cur_price", self.cur_price);
        visit("nor_price", self.nor_price);
    }
};

using JsonOnlineAffiliateListV2 = std::vector<JsonOnlineAffilaiteV2>;

/// The strip shows four products. A list of a page of them, each with two addresses and five short texts,
/// is as much as any language can need.
template <>
inline constexpr Json::Bounds Json::boundsOf<JsonOnlineAffiliateListV2> = {
    .characters = (2 * 2 * AnswerSize::address + 5 * AnswerSize::name + AnswerSize::room) * pageEntries,
    .values = AnswerSize::valuesOfEntry* pageEntries,
    .stringCharacters = 2 * AnswerSize::address,
};
