/*
 * Turns presets and recordings of the library into the records that are uploaded, and looks such
 * records up in lists. The two Of methods round the numbers, write them as JSON and pack the text.
 * SetChanges then puts the collected changes into the body of the sync, while Parse and ToString
 * convert a single recording from and to JSON.
 */
#include "online/WebRecords.h"

#include "platform/core/Log.h"
#include "platform/device/Culture.h"
#include "platform/storage/Decimals.h"
#include "platform/storage/Json.h"
#include "state/StaticData.h"

namespace {

float Rounded(float value, int places) {
    return static_cast<float>(Decimals::Round(value, places));
}

// The values arrive as a copy, which is rounded in place: 1.23456 becomes 1.235.
QString PackTouches(std::vector<float> values) {
    for (float& value : values)
        value = Rounded(value, 3);
    return StaticData::CompressString(Json::Write(values));
}

} // namespace

JsonPresetV2 JsonPresetV2::Of(const PresetV2& preset) {
    std::vector<PresetKitV2> kits;
    for (const PresetKitPtr& stored : preset.Kits()) {
        // A copy, so rounding leaves the library's own piece as it is. The reference holds only
        // until the next emplace_back, which may move the elements.
        PresetKitV2& kit = kits.emplace_back(*stored);
        // A volume that goes from 0.501 to 0.504 is 0.5 both times, so so small a change does not
        // show in the uploaded pieces.
        for (float* value :
             {&kit.volume, &kit.pitch, &kit.pan, &kit.posX, &kit.posY, &kit.scale, &kit.rotate})
            *value = Rounded(*value, 2);
    }
    return {preset.key, preset.name, StaticData::CompressString(Json::Write(kits))};
}

bool JsonPresetV2::IsOnList(const std::vector<JsonPresetV2>& list) const {
    return std::ranges::find(list, *this) != list.end();
}

JsonRecord JsonRecord::Of(const DrumRecordDataV2& recording) {
    const DrumRecordDataV2 copy = recording.Copy();
    // The values are matched to the members by position. As all of them are texts, a swapped pair
    // would still compile.
    return {QString::number(copy.id),
            copy.name,
            Culture::Number(Rounded(copy.time, 1)),
            copy.preset->ExportToString(),
            PackTouches(copy.touchWorldX),
            PackTouches(copy.touchWorldY),
            PackTouches(copy.touchTime)};
}

JsonRecord JsonRecord::Parse(const QString& xJsonString) {
    try {
        const Json::Value value = Json::Parse(xJsonString);
        // The text "null" is valid JSON without a record in it, so it ends in the same empty
        // result as a failure.
        if (!value.is_null())
            return Json::As<JsonRecord>(value);
        Log::Info("Warning: Deserialized JsonRecord from string was null. Check input JSON string.");
    } catch (const FormatError& error) {
        Log::Error(QStringLiteral("Error deserializing JsonRecord from string: ") + error.what());
    } catch (const std::exception& error) {
        Log::Error(QStringLiteral("An unexpected error occurred: ") + error.what());
    }
    return {};
}

QString JsonRecord::ToString() const {
    return Json::Write(*this);
}

bool JsonRecord::IsOnList(const std::vector<JsonRecord>& list) const {
    return std::ranges::find(list, id, &JsonRecord::id) != list.end();
}

bool JsonRecord::IsOnList(const std::vector<QString>& ids) const {
    return std::ranges::find(ids, id) != ids.end();
}

QString JsonRecord::IsRename(const RecordingList& list) const {
    for (const RecordingPtr& local : list) {
        // The library's ids are numbers and this one is a text, hence the conversion. If this
        // record says "A" and the local recording with its id says "B", the result is "B".
        if (QString::number(local->id) == id && local->name != name)
            return local->name;
    }
    // Reached when the id is not in the list, and also when the name is unchanged; the caller
    // cannot tell which.
    return "";
}

void JsonUserV2::SetChanges(const LibraryChanges& changes) {
    // All five texts are replaced, also when a list is empty, so nothing stays from an earlier
    // call.
    presets = Json::Write(changes.presets);
    delete_presets = Json::Write(changes.deletedPresetKeys);
    recording = Json::Write(changes.recordings);
    delete_recording = Json::Write(changes.deletedRecordingIds);
    rename_recording = Json::Write(changes.renamedRecordings);
}
