/*
 * Turns the JSON answers of the web service into records, and drops what a stranger's data may not
 * hold. A page is read entry by entry, so that a bad entry becomes a fault line beside those that
 * were kept. A download yields its first recording or throws. The pieces of both end up in
 * KeepPossiblePieces.
 */
#include "state/OnlinePages.h"

#include "platform/storage/Json.h"
#include "state/Names.h"
#include "state/StaticData.h"

#include <type_traits>

namespace {

template <typename List, typename Entry>
OnlinePage<Entry> ReadPage(const QString& jsonData, Entry (*readEntry)(const Json::Value&)) {
    const Json::Value list = Json::Parse(jsonData, Json::boundsOf<List>);
    if (!list.is_array())
        throw FormatError("The text is not a JSON array");
    // 50 entries pass; with 51 the whole page is refused before an entry is read.
    if (list.size() > pageEntries)
        throw FormatError("It has more than " + std::to_string(pageEntries) + " entries");
    OnlinePage<Entry> page;
    for (const Json::Value& entry : list) {
        // Only a FormatError costs a single entry. Another exception would leave the loop and lose
        // the page.
        try {
            page.entries.push_back(readEntry(entry));
        } catch (const FormatError& error) {
            page.faults.append(error.what());
        }
    }
    return page;
}

OnlinePreset ReadPreset(const Json::Value& entry) {
    auto record = Json::As<JsonOnlinePresetV2>(entry);
    // The count below takes in braces inside strings as well, so it can exceed the number of
    // pieces but not fall short of it.
    const QString text = StaticData::DecompressString(record.preset, PresetV2::mostForeignBytes);
    // Judged before it is parsed, which takes far longer.
    if (text.count(u'{') > PresetV2::mostForeignKits)
        throw FormatError("It has too many pieces");
    QStringList faults;
    PresetKitList kits = KeepPossiblePieces(Json::Read<PresetKitList>(text), faults);
    // What remains of a page is kept until the browser takes it.
    record.preset.clear();
    return {std::move(record), std::move(kits), std::move(faults)};
}

/// The texts of a downloaded recording's preset are cut as the names of a page are.
void CutTexts(PresetV2& preset) {
    // Members hands over each field with its own type; numbers, flags and the kit list fail the
    // type test and stay as they are.
    PresetV2::Members(preset, [](const char*, auto& member) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, QString>)
            member = Names::Cut(member);
    });
}

} // namespace

// Keeps the order and shares the piece objects with `kits`, which is itself left unchanged.
PresetKitList KeepPossiblePieces(const PresetKitList& kits, QStringList& faults) {
    PresetKitList kept;
    for (const PresetKitPtr& kit : kits) {
        if (kit->name.size() <= PresetKitV2::mostIdCharacters)
            kept.push_back(kit);
        else
            faults.append(
                QStringLiteral("Skipping a piece whose id has %1 characters").arg(kit->name.size()));
    }
    return kept;
}

OnlinePresetPage ReadPresetPage(const QString& jsonData) {
    return ReadPage<JsonOnlinePresetListV2>(jsonData, &ReadPreset);
}

OnlineRecordingPage ReadRecordingPage(const QString& jsonData) {
    return ReadPage<JsonOnlineRecordingListV2>(jsonData, &Json::As<JsonOnlineRecordingV2>);
}

DownloadedRecording ReadRecordingDownload(const QString& jsonData, int onlineId) {
    // An id of 0 would make it the user's own, which the sync uploads.
    if (onlineId <= 0)
        throw FormatError("There is no online recording " + std::to_string(onlineId));
    auto answer = Json::Read<JsonOnlineRecordingDownloadList>(jsonData);
    if (answer.empty())
        throw FormatError("The download holds no recording");
    // Overwritten before the recording is built, so that the constructor never sees the id that
    // the answer claims.
    answer.front().online_id = onlineId;
    DownloadedRecording download;
    download.recording = std::make_shared<DrumRecordDataV2>(answer.front(), &download.faults);
    PresetV2& preset = *download.recording->preset;
    CutTexts(preset);
    // A preset without a kit list stays without one, rather than getting an empty list.
    if (preset.presetKits)
        preset.presetKits = KeepPossiblePieces(*preset.presetKits, download.faults);
    return download;
}
