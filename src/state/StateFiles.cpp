/*
 * Loads and saves the player and record files. Each load tries the current file first and converts
 * the older one only when that yields nothing, while saves go to the current file alone.
 */
#include "state/StateFiles.h"

#include "platform/storage/Files.h"
#include "state/FirstGeneration.h"

std::optional<PlayerDataV2> StateFiles::LoadPlayerData() {
    if (auto stored = playerFile.Load<PlayerDataV2>()) {
        // A stored layout is dropped, so a load from this file hands out a default one.
        stored->layout = {};
        return stored;
    }
    return StoredFile("playerInfo.dat").Load<PlayerData>(std::mem_fn(&PlayerData::ToV2));
}

std::optional<PlayerDataV2> StateFiles::PeekPlayerData() {
    try {
        // Decodes the bytes directly instead of calling Load, and keeps the layout as stored.
        return Nrbf::Decode<PlayerDataV2>(Files::Read(StoredFile(playerFileName).Path()));
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<DrumRecordV2> StateFiles::LoadRecordData() {
    if (auto stored = recordFile.Load<DrumRecordV2>())
        return stored;
    return StoredFile("recordInfo.dat").Load<DrumRecord>(std::mem_fn(&DrumRecord::ToV2));
}

void StateFiles::Save(const PlayerDataV2& playerData) {
    playerFile.Save(playerData);
}

void StateFiles::Save(const DrumRecordV2& recordData) {
    recordFile.Save(recordData);
}

std::future<bool> StateFiles::SaveInBackground(const DrumRecordV2& recordData) {
    // The recordings themselves do not change.
    return recordFile.SaveInBackground(recordData);
}
