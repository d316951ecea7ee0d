/*
 * Keeps the player's data and the recordings in memory and writes them through StateFiles. The
 * first instance loads both on creation, counts the opening and saves; a later one stops before
 * that. The current preset is the active one with the latest opened date, so a preset is made
 * current by dating it and not by a flag. Deleting or renaming saves at once, while AddPreset and
 * MakeCurrent leave saving to the caller.
 */
#include "state/GameControl.h"

#include "platform/core/Clocks.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "state/StateFiles.h"
#include "state/StaticData.h"

#include <algorithm>

namespace {

constexpr auto noPreset = "-1";

void LogFaults(const char* what, const QStringList& faults) {
    for (const QString& fault : faults)
        Log::Error(QStringLiteral("Skipping an unreadable online %1: %2").arg(what, fault));
}

PresetPtr ToPreset(const JsonOnlinePresetV2& entry, const PresetKitList& kits) {
    auto preset = std::make_shared<PresetV2>(entry.preset_name, kits);
    preset->original_preset_id = QString::number(entry.id);
    // Id 57 gives the key "o57"; the letter keeps it from equalling a key that is a plain number.
    preset->key = 'o' + preset->original_preset_id;
    preset->original_preset_name = entry.preset_name;
    preset->original_user_name = entry.user_display_name;
    preset->counter = entry.total_download;
    return preset;
}

} // namespace

GameControl::GameControl(QQuickItem* parent) : Component(parent), files(std::make_unique<StateFiles>()) {}

// Defaulted here, where StateFiles is a complete type, which the unique_ptr needs to delete it.
GameControl::~GameControl() = default;

void GameControl::OnCreate() {
    SetTicking(false);
    // A second instance would load its own copy of the data and could save it over the changes of
    // the first.
    if (instance)
        return;
    instance = this;

    if (makeSocialMedia)
        socialMedia = makeSocialMedia();
    LoadPlayerData();
    LoadRecordData();
    AppOpenCounter();
    // Also puts the data of a first start into the files at once.
    SaveData();
}

void GameControl::LoadPlayerData() {
    if (auto stored = files->LoadPlayerData())
        playerData = std::move(*stored);
    else
        CreateFreshPlayerData();
}

void GameControl::LoadRecordData() {
    recordData = files->LoadRecordData().value_or(DrumRecordV2());
}

void GameControl::CreateFreshPlayerData() {
    playerData = {};
    playerData.GenerateDefaultPreset();
    SetInstalledTime(StaticData::GetUnixTimeMinutes());
    // Seconds and a random number, such as 1700000000-48213; the second part makes equal ids
    // unlikely for installs in the same second.
    SetPlayerId(
        QStringLiteral("%1-%2").arg(StaticData::GetUnixTimeSeconds()).arg(Random::Range(10001, 99999)));
    SetNowLanguage(0);
}

void GameControl::SaveData() {
    SavePlayerData();
    SaveRecordData();
}

void GameControl::SavePlayerData() {
    playerData.time = StaticData::GetTime();
    files->Save(playerData);
}

void GameControl::SaveRecordData() {
    files->Save(recordData);
}

bool GameControl::IsShowPanelRate() {
    constexpr int fewestReturns = 7;
    constexpr int returnsBetweenPrompts = 3;
    constexpr double restSeconds = 3600;

    const int returns = PlayScreenReturnCount();
    // The prompt can come at 9, 12, 15 and so on: 6 is a multiple of 3 but below 7. It also needs
    // more than an hour since rate_panel_show.
    if (PanelRateAnswered() || returns % returnsBetweenPrompts != 0 || returns < fewestReturns ||
        GameClock::Now() <= rate_panel_show + restSeconds)
        return false;
    // A true answer is counted and saved, so ask only when the panel will be shown. The hour of
    // rest begins with SetRateTime, not here.
    SetPanelRateCounter(PanelRateCounter() + 1);
    SaveData();
    return true;
}

void GameControl::SetRateTime() {
    rate_panel_show = GameClock::Now();
}

// Gives the first match, active or deleted, or -1 when there is none.
int GameControl::GetPresetIndex(const QString& key) const {
    const PresetList& presets = playerData.presets;
    const auto found = std::ranges::find(presets, key, &PresetV2::key);
    return found == presets.end() ? -1 : static_cast<int>(found - presets.begin());
}

PresetPtr GameControl::FindPreset(const QString& key) const {
    for (const PresetPtr& preset : playerData.presets) {
        if (preset->is_active && preset->key == key)
            return preset;
    }
    // No active preset has the key, so a deleted one may answer. That way AddPreset and
    // FreePresetKey treat its key as taken.
    const int index = GetPresetIndex(key);
    return index < 0 ? nullptr : playerData.presets[index];
}

int GameControl::GetNowPresetIndex() const {
    int newestIndex = -1;
    qint64 newest = -1;
    for (int index = 0; index < std::ssize(playerData.presets); ++index) {
        const PresetV2& preset = *playerData.presets[index];
        const qint64 opened = StaticData::GetUnixTimeSeconds(preset.openedDate);
        // Strictly later, so on a tie the preset that stands earlier in the list stays current.
        if (preset.is_active && opened > newest) {
            newest = opened;
            newestIndex = index;
        }
    }
    return newestIndex;
}

PresetPtr GameControl::NowPreset() const {
    const int index = GetNowPresetIndex();
    return index < 0 ? nullptr : playerData.presets[index];
}

QString GameControl::GetNowPresetKey() const {
    const PresetPtr preset = NowPreset();
    return preset ? preset->key : noPreset;
}

QString GameControl::GetNowPresetName() const {
    const PresetPtr preset = NowPreset();
    return preset ? preset->name : noPreset;
}

void GameControl::MakeCurrent(PresetV2& preset) {
    // A date before the clock's zero is never current.
    qint64 stamp = std::max(StaticData::GetUnixTimeSeconds(), 0);
    // Ends one second past the latest other date, deleted presets included. With others at 100 and
    // 105 and the clock at 103, the stamp is 106; at 105 a tie could leave the other preset
    // current.
    for (const PresetPtr& other : playerData.presets) {
        if (other.get() != &preset)
            stamp = std::max(stamp, StaticData::GetUnixTimeSeconds(other->openedDate) + 1);
    }
    preset.openedDate = StaticData::GetTimeAt(stamp);
}

PresetPtr GameControl::AddPreset(PresetV2 preset) {
    if (FindPreset(preset.key))
        preset.key = FreePresetKey();
    return playerData.presets.emplace_back(std::make_shared<PresetV2>(std::move(preset)));
}

QString GameControl::FreePresetKey() const {
    // Tries the present second first and then later ones: if the keys of now and now + 1 are
    // taken, the key of now + 2 is returned.
    for (qint64 second = StaticData::GetUnixTimeSeconds();; ++second) {
        const QString key = StaticData::ConvertToIntegerFormat(StaticData::GetTimeAt(second));
        if (!FindPreset(key))
            return key;
    }
}

void GameControl::DeletePreset(const QString& key) {
    const PresetPtr preset = FindPreset(key);
    if (!preset)
        throw std::out_of_range("No preset has the key " + key.toStdString());
    // The entry stays in the list as inactive, without its pieces, so its key and the date of
    // deletion remain known.
    preset->is_active = false;
    preset->presetKits.reset();
    preset->modifiedDate = StaticData::GetTime();
    SaveData();
}

void GameControl::GenerateActivePreset() {
    // As IComparerPresetDesc orders them, with each date read once: a large library would otherwise
    // read tens of thousands of dates and hold the frame.
    // They are sorted by their places, which move more cheaply than the presets themselves.
    const PresetList& presets = playerData.presets;
    std::vector<std::pair<qint64, std::size_t>> opened;
    opened.reserve(presets.size());
    for (std::size_t place = 0; place < presets.size(); ++place) {
        if (presets[place]->is_active)
            opened.emplace_back(StaticData::GetUnixTimeSeconds(presets[place]->openedDate), place);
    }
    // Stable, so that the current preset comes first on a tie as well.
    std::ranges::stable_sort(opened, std::greater(), &std::pair<qint64, std::size_t>::first);
    // Drops online entries too, so GenerateOnlinePreset has to run after this for its page to be
    // listed.
    activePresets.clear();
    activePresets.reserve(opened.size());
    for (const auto& [seconds, place] : opened)
        activePresets.push_back(presets[place]);
}

void GameControl::GenerateOnlinePreset(const OnlinePresetPage& page) {
    LogFaults("preset", page.faults);
    for (const OnlinePreset& entry : page.entries) {
        for (const QString& fault : entry.faults)
            Log::Error(QStringLiteral("In the online preset %1: %2").arg(entry.record.id).arg(fault));
        // An entry with faults is still listed, with the pieces it came with. It goes into the
        // shown list only, not into playerData.
        activePresets.push_back(ToPreset(entry.record, entry.kits));
    }
}

void GameControl::DeleteRecordData(int index) {
    recordData.DeleteDrumRecordData(index);
    SaveData();
}

void GameControl::RenameRecordData(int index, const QString& newName) {
    recordData.RenameDrumRecordData(index, newName);
    SaveData();
}

void GameControl::GenerateOnlineRecording(const OnlineRecordingPage& page) {
    LogFaults("recording", page.faults);
    // Pages add up: each call appends to the recordings already listed.
    onlineRecording.insert(onlineRecording.end(), page.entries.begin(), page.entries.end());
}

Background<bool> GameControl::AddOnlineRecording(const DownloadedRecording& download) {
    for (const QString& fault : download.faults)
        Log::Error(fault);
    // The pointer is shared, so the caller's download sees this id as well.
    download.recording->id = StaticData::GetUnixTimeSeconds();
    recordData.AddDrumRecordData(download.recording);
    // Only the recordings are written. The new one is already in the list by now, whatever the
    // result of the save.
    return files->SaveInBackground(recordData);
}
