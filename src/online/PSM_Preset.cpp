/*
 * Reports preset downloads to the web service and works out what the library sync has to send. For
 * a report, an API_ method builds a body from the user id and preset id and starts a Post routine
 * on GameControl; the answer's text is dropped. For the sync, GameControl's presets are compared
 * with the mirror in Client().socialMediaData: active ones may be new, inactive ones may be
 * deletions to report. Neither comparison changes the mirror.
 */
#include "online/PSM_Preset.h"

#include "online/PackInTurns.h"
#include "online/PulsaraSocialMedia.h"
#include "online/ServiceRequests.h"
#include "platform/storage/Json.h"
#include "state/GameControl.h"

using ServiceRequests::Client;

namespace {

QString BodyFor(int id) {
    return Json::Write(JsonPresetDownloadV2{Client().GPGS_UserId(), id});
}

// Adapts a plain completion to the text callback that Post takes. The lambda holds its own copy of
// `onFinished`, since the caller's may be gone when the answer comes, and an empty one is skipped.
VoidDelegateString IgnoringAnswer(const VoidDelegate& onFinished) {
    return [onFinished](const QString&) {
        if (onFinished)
            onFinished();
    };
}

} // namespace

Routine PSM_Preset::GetServerData(const QString& xSearch, int xPage, VoidDelegateString onFinished,
                                  VoidDelegate onFailed) const {
    return ServiceRequests::GetPage(PresetPath(), xSearch, xPage, std::move(onFinished), std::move(onFailed));
}

void PSM_Preset::API_Download(int id) const {
    GameControl::instance->StartRoutine(PostDownload(BodyFor(id)));
}

void PSM_Preset::API_AddTotalDownload(int id, const VoidDelegate& onFinished) const {
    GameControl::instance->StartRoutine(PostAddTotalDownload(BodyFor(id), onFinished));
}

void PSM_Preset::API_MinTotalDownload(int id, const VoidDelegate& onFinished) const {
    GameControl::instance->StartRoutine(PostMinTotalDownload(BodyFor(id), onFinished));
}

void PSM_Preset::API_RemoveTotalDownload(int id, const VoidDelegate& onFinished) const {
    GameControl::instance->StartRoutine(PostRemoveTotalDownload(BodyFor(id), onFinished));
}

// Like its three siblings this is a plain function that calls ServiceRequests::Post at once and
// returns its routine, so reference parameters are enough. As a coroutine it would need values,
// because the temporary from BodyFor ends with the caller's statement.
Routine PSM_Preset::PostDownload(const QString& json) {
    return ServiceRequests::Post(DownloadPath(), json, {});
}

Routine PSM_Preset::PostAddTotalDownload(const QString& json, const VoidDelegate& onFinished) {
    return ServiceRequests::Post(AddTotalDownloadPath(), json, IgnoringAnswer(onFinished));
}

Routine PSM_Preset::PostMinTotalDownload(const QString& json, const VoidDelegate& onFinished) {
    return ServiceRequests::Post(MinTotalDownloadPath(), json, IgnoringAnswer(onFinished));
}

Routine PSM_Preset::PostRemoveTotalDownload(const QString& json, const VoidDelegate& onFinished) {
    return ServiceRequests::Post(RemoveTotalDownloadPath(), json, IgnoringAnswer(onFinished));
}

Routine PSM_Preset::GetNewData(std::vector<JsonPresetV2>& entries) const {
    // This is a plain function too: filtering and copying are done before it returns, and
    // PackInTurns then owns the copies.
    const PresetList factoryPresets = AllFactoryPresets();
    std::vector<PresetV2> own;
    for (const PresetPtr& preset : LocalData()) {
        if (preset->is_active && !preset->IsPresetOnList(factoryPresets))
            own.push_back(*preset);
    }
    // The mirror is consulted only as each preset is packed, because IsOnList is asked of the
    // finished entry. `entries` is captured by reference and must outlive the routine.
    return PackInTurns(std::move(own), [this, &entries](const PresetV2& preset) {
        if (const JsonPresetV2 entry = JsonPresetV2::Of(preset); !entry.IsOnList(ServerData()))
            entries.push_back(entry);
    });
}

std::vector<QString> PSM_Preset::GetDeletedId() const {
    std::vector<QString> keys;
    for (const PresetPtr& preset : LocalData()) {
        // A deleted preset stays in the local list with is_active false, which is how its key can
        // still be found here. Once the mirror's deleted keys contain it, it is no longer
        // returned.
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

QString PSM_Preset::PresetPath() {
    return Client().getPresetPath;
}

QString PSM_Preset::DownloadPath() {
    return Client().updatePresetDownloadPath;
}

QString PSM_Preset::AddTotalDownloadPath() {
    return Client().addPresetTotalDownloadPath;
}

QString PSM_Preset::MinTotalDownloadPath() {
    return Client().minPresetTotalDownloadPath;
}

QString PSM_Preset::RemoveTotalDownloadPath() {
    return Client().removePresetTotalDownloadPath;
}

PresetList AllFactoryPresets() {
    // Every call generates the presets anew in a temporary record, so callers such as GetNewData
    // fetch the list once, before their loop.
    PlayerDataV2 record;
    record.GenerateDefaultPhonePreset();
    record.GenerateDefaultTabPreset();
    return record.presets;
}
