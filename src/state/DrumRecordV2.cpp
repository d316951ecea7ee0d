/*
 * Builds recordings from a preset about to be played or from a download, and makes independent
 * copies of them. For a download the touches are unpacked first, as the base of the record, and
 * the preset is parsed next; a failure in either throws before a recording exists.
 */
#include "state/DrumRecordV2.h"

#include "platform/storage/Decimals.h"
#include "platform/storage/Json.h"
#include "state/StaticData.h"

namespace {

std::vector<float> UnpackNumbers(const QString& packed) {
    return Json::Read<std::vector<float>>(
        StaticData::DecompressString(packed, JsonOnlineRecordingDownload::mostTouchBytes));
}

RecordedTouches TouchesOf(const JsonOnlineRecordingDownload& download) {
    // Matched by position, so the order must follow RecordedTouches. A length of "12,5" is parsed
    // as "12.5"; replace() edits in place, hence the copy of the const download's text.
    return {download.recording_name,
            0,
            Decimals::Parse(QString(download.recording_length).replace(u',', u'.')),
            UnpackNumbers(download.pos_x),
            UnpackNumbers(download.pos_y),
            UnpackNumbers(download.click_time)};
}

} // namespace

DrumRecordDataV2::DrumRecordDataV2(const PresetV2& playedOn)
    : RecordedTouches(BegunNow()), preset(std::make_shared<PresetV2>(playedOn)) {}

DrumRecordDataV2::DrumRecordDataV2(const JsonOnlineRecordingDownload& download, QStringList* skipped)
    : RecordedTouches(TouchesOf(download)),
      preset(std::make_shared<PresetV2>(PresetV2::Parse(download.preset, skipped))),
      online_id(download.online_id), online_user_name(download.user_name),
      online_recording_name(download.recording_name), online_is_premium(download.is_premium) {}

DrumRecordDataV2 DrumRecordDataV2::Copy() const {
    DrumRecordDataV2 copy = *this;
    // The plain copy above still shares the preset, so edits to one would show in the other. The
    // source must have a preset.
    copy.preset = std::make_shared<PresetV2>(*preset);
    // An id of 0 becomes -1, while a downloaded id such as 42 is kept.
    if (online_id <= 0)
        copy.online_id = notOwnId;
    for (QString* text : {&copy.online_user_name, &copy.online_recording_name}) {
        if (text->isNull())
            *text = "";
    }
    // The count is the source's, so it stays fixed while the lists are cut to one length.
    for (std::vector<float>* list : {&copy.touchWorldX, &copy.touchWorldY, &copy.touchTime})
        list->resize(TouchCount());
    return copy;
}

QString DrumRecordDataV2::ToString() const {
    return "Recording " + name +
           QString::asprintf("\nid %d, %g s, %d touches\nonline id %d, premium %d, ", id, time, TouchCount(),
                             online_id, online_is_premium) +
           online_recording_name + " by " + online_user_name + '\n' + preset->ToString();
}
