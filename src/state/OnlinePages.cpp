#include "state/OnlinePages.h"

#include "platform/storage/Json.h"
#include "state/StaticData.h"

namespace {

template <typename Entry>
OnlinePage<Entry> ReadPage(const QString& jsonData, Entry (*readEntry)(const Json::Value&)) {
    // The service sends 50.
    constexpr std::size_t mostEntries = 1000;

    const Json::Value list = Json::Parse(jsonData);
    if (!list.is_array())
        throw FormatError("The text is not a JSON array");
    if (list.size() > mostEntries)
        throw FormatError("It has too many entries");
    OnlinePage<Entry> page;
    for (const Json::Value& entry : list) {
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
    const QString text = StaticData::DecompressString(record.preset, PresetV2::mostForeignBytes);
    // Judged before it is parsed, which takes far longer.
    if (text.count(u'{') > PresetV2::mostForeignKits)
        throw FormatError("It has too many pieces");
    return {std::move(record), Json::Read<PresetKitList>(text)};
}

} // namespace

OnlinePresetPage ReadPresetPage(const QString& jsonData) {
    return ReadPage(jsonData, &ReadPreset);
}

OnlineRecordingPage ReadRecordingPage(const QString& jsonData) {
    return ReadPage(jsonData, &Json::As<JsonOnlineRecordingV2>);
}

DownloadedRecording ReadRecordingDownload(const QString& jsonData, int onlineId) {
    // An id of 0 would make it the user's own, which the sync uploads.
    if (onlineId <= 0)
        throw FormatError("There is no online recording " + std::to_string(onlineId));
    auto answer = Json::Read<JsonOnlineRecordingDownloadList>(jsonData);
    if (answer.empty())
        throw FormatError("The download holds no recording");
    answer.front().online_id = onlineId;
    DownloadedRecording download;
    download.recording = std::make_shared<DrumRecordDataV2>(answer.front(), &download.faults);
    return download;
}
