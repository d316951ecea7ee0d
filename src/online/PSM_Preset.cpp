#include "online/PSM_Preset.h"

#include "online/PackInTurns.h"
#include "online/PulsaraSocialMedia.h"
#include "online/ServiceRequests.h"
#include "platform/storage/Json.h"
#include "state/GameControl.h"

using ServiceRequests::Client;

namespace {

void PostPresetId(const QString& endpoint, int id, const VoidDelegate& onFinished) {
    const QString json = Json::Write(JsonPresetDownloadV2{Client().GPGS_UserId(), id});
    GameControl::instance->StartRoutine(ServiceRequests::Post(endpoint, json, [onFinished](const QString&) {
        if (onFinished)
            onFinished();
    }));
}

} // namespace

Routine PSM_Preset::GetServerData(const QString& xSearch, int xPage, VoidDelegateString onFinished,
                                  VoidDelegate onFailed) const {
    return ServiceRequests::GetPage(Client().getPresetPath, xSearch, xPage, std::move(onFinished),
                                    std::move(onFailed));
}

void PSM_Preset::API_Download(int id) const {
    PostPresetId(Client().updatePresetDownloadPath, id, {});
}

void PSM_Preset::API_AddTotalDownload(int id, const VoidDelegate& onFinished) const {
    PostPresetId(Client().addPresetTotalDownloadPath, id, onFinished);
}

void PSM_Preset::API_MinTotalDownload(int id, const VoidDelegate& onFinished) const {
    PostPresetId(Client().minPresetTotalDownloadPath, id, onFinished);
}

void PSM_Preset::API_RemoveTotalDownload(int id, const VoidDelegate& onFinished) const {
    PostPresetId(Client().removePresetTotalDownloadPath, id, onFinished);
}

Routine PSM_Preset::GetNewData(std::vector<JsonPresetV2>& entries) const {
    const PresetList factoryPresets = AllFactoryPresets();
    std::vector<PresetV2> own;
    for (const PresetPtr& preset : LocalData()) {
        if (preset->is_active && !preset->IsPresetOnList(factoryPresets))
            own.push_back(*preset);
    }
    return PackInTurns(std::move(own), [this, &entries](const PresetV2& preset) {
        if (const JsonPresetV2 entry = JsonPresetV2::Of(preset); !entry.IsOnList(ServerData()))
            entries.push_back(entry);
    });
}

std::vector<QString> PSM_Preset::GetDeletedId() const {
    std::vector<QString> keys;
    for (const PresetPtr& preset : LocalData()) {
        if (!preset->is_active && std::ranges::count(ServerDeletedData(), preset->key) == 0)
            keys.push_back(preset->key);
    }
    return keys;
}

const std::vector<JsonPresetV2>& PSM_Preset::ServerData() const {
    return Client().socialMediaData.presets;
}

const std::vector<QString>& PSM_Preset::ServerDeletedData() const {
    return Client().socialMediaData.delete_presets;
}

const PresetList& PSM_Preset::LocalData() const {
    return GameControl::instance->Presets();
}

PresetList AllFactoryPresets() {
    PlayerDataV2 record;
    record.GenerateDefaultPhonePreset();
    record.GenerateDefaultTabPreset();
    return record.presets;
}
