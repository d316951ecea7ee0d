#include "state/DrumRecordV2.h"

#include "platform/core/Clocks.h"
#include "platform/device/Culture.h"
#include "platform/storage/Decimals.h"
#include "platform/storage/Json.h"
#include "platform/storage/PackedText.h"
#include "state/StaticData.h"

#include <algorithm>

namespace {

std::vector<float> UnpackNumbers(const QString& packed) {
    // Over 100,000 touches. Millions would hold up the download, and every save after it.
    constexpr qsizetype mostBytes = qsizetype{1024} * 1024;
    return Json::Read<std::vector<float>>(PackedText::Unpack(packed, mostBytes));
}

void RequireIndex(const RecordingList& recordings, int index) {
    if (index < 0 || index >= std::ssize(recordings))
        throw std::out_of_range("There is no recording " + std::to_string(index));
}

} // namespace

DrumRecordDataV2::DrumRecordDataV2(const PresetV2& playedOn)
    : preset(std::make_shared<PresetV2>(playedOn)),
      name("REC-" + Culture::DateTime(WallClock::Now(), QStringLiteral("yyyyMMdd-HHmm"))),
      id(StaticData::GetUnixTimeSeconds()) {}

DrumRecordDataV2::DrumRecordDataV2(const JsonOnlineRecordingDownload& download)
    : preset(std::make_shared<PresetV2>(PresetV2::Parse(download.preset))), name(download.recording_name),
      id(StaticData::GetUnixTimeSeconds()),
      time(Decimals::Parse(QString(download.recording_length).replace(u',', u'.'))),
      touchWorldX(UnpackNumbers(download.pos_x)), touchWorldY(UnpackNumbers(download.pos_y)),
      touchTime(UnpackNumbers(download.click_time)), online_id(download.online_id),
      online_user_name(download.user_name), online_recording_name(download.recording_name),
      online_is_premium(download.is_premium) {}

DrumRecordDataV2 DrumRecordDataV2::Copy() const {
    DrumRecordDataV2 copy = *this;
    copy.preset = std::make_shared<PresetV2>(*preset);
    if (online_id <= 0)
        copy.online_id = notOwnId;
    for (QString* text : {&copy.online_user_name, &copy.online_recording_name}) {
        if (text->isNull())
            *text = "";
    }
    for (std::vector<float>* list : {&copy.touchWorldX, &copy.touchWorldY, &copy.touchTime})
        list->resize(TouchCount());
    return copy;
}

void DrumRecordDataV2::AddTouch(float worldX, float worldY, float seconds) {
    touchWorldX.push_back(worldX);
    touchWorldY.push_back(worldY);
    touchTime.push_back(seconds);
}

int DrumRecordDataV2::TouchCount() const {
    return static_cast<int>(std::min({touchWorldX.size(), touchWorldY.size(), touchTime.size()}));
}

QString DrumRecordDataV2::ToString() const {
    return "Recording " + name +
           QString::asprintf("\nid %d, %g s, %d touches\nonline id %d, premium %d, ", id, time, TouchCount(),
                             online_id, online_is_premium) +
           online_recording_name + " by " + online_user_name + '\n' + preset->ToString();
}

void DrumRecordV2::AddDrumRecordData(RecordingPtr recording) {
    int id = recording->id;
    while (std::ranges::find(drumRecordData, id, &DrumRecordDataV2::id) != drumRecordData.end())
        ++id;
    recording->id = id;
    drumRecordData.push_back(std::move(recording));
}

void DrumRecordV2::AddDrumRecordData(const JsonOnlineRecordingDownload& download) {
    AddDrumRecordData(std::make_shared<DrumRecordDataV2>(download));
}

void DrumRecordV2::DeleteDrumRecordData(int index) {
    RequireIndex(drumRecordData, index);
    drumRecordData.erase(drumRecordData.begin() + index);
}

void DrumRecordV2::RenameDrumRecordData(int index, const QString& newName) {
    RequireIndex(drumRecordData, index);
    drumRecordData[index]->name = newName;
}
