#include "online/PulsaraSocialMedia.h"

#include "online/ServiceRequests.h"
#include "platform/device/Culture.h"
#include "platform/device/Device.h"
#include "platform/storage/Json.h"
#include "platform/storage/StoredFile.h"
#include "state/GameControl.h"
#include "state/StaticData.h"

PulsaraSocialMedia::PulsaraSocialMedia() : cacheFile(std::make_unique<StoredFile>("socialMediaInfo.dat")) {
    if (auto stored = cacheFile->Load<SocialMediaData>())
        socialMediaData = std::move(*stored);
    else
        SaveData();
}

PulsaraSocialMedia::~PulsaraSocialMedia() = default;

QString PulsaraSocialMedia::SocialMediaDataPath() const {
    return cacheFile->Path();
}

Background<bool> PulsaraSocialMedia::SaveData() {
    socialMediaData.time = StaticData::GetTime();
    return cacheFile->SaveInBackground(socialMediaData);
}

void PulsaraSocialMedia::API_UpsertUserPresets(const QString& userId, const QString& displayName,
                                               const QString& imageUrl) {
    if (GPGS_LoginCounter() < std::numeric_limits<int>::max())
        SetGPGS_LoginCounter(GPGS_LoginCounter() + 1);
    SetGPGS_UserId(userId);
    SetGPGS_UserDisplayName(displayName);
    SetGPGS_UserImageUrl(imageUrl);

    GameControl::instance->StartRoutine(UploadChanges(SaveData()));
}

Routine PulsaraSocialMedia::UploadChanges(Background<bool> saving) {
    JsonUserV2 user{
        .gpgs_id = GPGS_UserId(),
        .gpgs_display_name = GPGS_UserDisplayName(),
        .gpgs_image_url = GPGS_UserImageUrl(),
        .device_identifier = Device::UniqueIdentifier(),
        .device_name = Device::Name(),
        .device_model = Device::Model(),
        .device_operating_system = Device::OperatingSystem(),
        .device_language = Culture::Name(Culture::Language()),
    };
    // All five lists are taken before the first wait, so that they tell of one and the same library.
    LibraryChanges changes{.deletedPresetKeys = preset.GetDeletedId(),
                           .deletedRecordingIds = recording.GetDeletedId(),
                           .renamedRecordings = recording.GetRenameData()};
    const Routine packPresets = preset.GetNewData(changes.presets);
    const Routine packRecordings = recording.GetNewData(changes.recordings);
    // Nothing goes out that the cache, whose login it carries, could not keep.
    const bool saved = co_await saving;
    if (!saved)
        co_return;
    co_await packPresets;
    co_await packRecordings;

    user.SetChanges(changes);
    const Routine send = SendJSONUpsertUserPresets(Json::Write(user), std::move(changes));
    co_await send;
}

Routine PulsaraSocialMedia::SendJSONUpsertUserPresets(const QString& jsonData, LibraryChanges changes) {
    // The library may change while the request is under way; the mirror takes what was sent.
    // The status alone says that it was accepted: the service promises nothing of this answer's body.
    return ServiceRequests::Post(upsertUserPresetPath, jsonData,
                                 [this, sent = std::move(changes)](const QString&) {
                                     socialMediaData.Merge(sent);
                                     SaveData();
                                 });
}
