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

bool PulsaraSocialMedia::SaveData() {
    socialMediaData.time = StaticData::GetTime();
    return cacheFile->Save(socialMediaData);
}

void PulsaraSocialMedia::API_UpsertUserPresets(const QString& userId, const QString& displayName,
                                               const QString& imageUrl) {
    if (GPGS_LoginCounter() < std::numeric_limits<int>::max())
        SetGPGS_LoginCounter(GPGS_LoginCounter() + 1);
    SetGPGS_UserId(userId);
    SetGPGS_UserDisplayName(displayName);
    SetGPGS_UserImageUrl(imageUrl);

    LibraryChanges changes{preset.GetNewData(), preset.GetDeletedId(), recording.GetNewData(),
                           recording.GetDeletedId(), recording.GetRenameData()};
    JsonUserV2 user{
        .gpgs_id = userId,
        .gpgs_display_name = displayName,
        .gpgs_image_url = imageUrl,
        .device_identifier = Device::UniqueIdentifier(),
        .device_name = Device::Name(),
        .device_model = Device::Model(),
        .device_operating_system = Device::OperatingSystem(),
        .device_language = Culture::Name(Culture::Language()),
    };
    user.SetChanges(changes);
    if (SaveData())
        GameControl::instance->StartRoutine(SendJSONUpsertUserPresets(Json::Write(user), std::move(changes)));
}

Routine PulsaraSocialMedia::SendJSONUpsertUserPresets(const QString& jsonData, LibraryChanges changes) {
    // The library may change while the request is under way; the mirror takes what was sent.
    return ServiceRequests::Post(upsertUserPresetPath, jsonData,
                                 [this, sent = std::move(changes)](const QString&) {
                                     socialMediaData.Merge(sent);
                                     SaveData();
                                 });
}
