#include "state/StateFiles.h"

#include "platform/storage/Files.h"
#include "state/FirstGeneration.h"

namespace {

constexpr auto playerFileName = "playerInfoV2.dat";
constexpr auto recordFileName = "recordInfoV2.dat";
constexpr auto firstPlayerFileName = "playerInfo.dat";
constexpr auto firstRecordFileName = "recordInfo.dat";

} // namespace

StateFiles::StateFiles() : playerFile(playerFileName), recordFile(recordFileName) {}

StateFiles::Holding StateFiles::HoldingOf(const QString& fileName) {
    if (fileName == playerFileName || fileName == firstPlayerFileName)
        return Holding::kits;
    if (fileName == recordFileName || fileName == firstRecordFileName)
        return Holding::recordings;
    return Holding::other;
}

std::optional<PlayerDataV2> StateFiles::LoadPlayerData() {
    if (auto stored = playerFile.Load<PlayerDataV2>()) {
        stored->layout = {};
        return stored;
    }
    return StoredFile(firstPlayerFileName).Load<PlayerData>(std::mem_fn(&PlayerData::ToV2));
}

std::optional<PlayerDataV2> StateFiles::PeekPlayerData() {
    try {
        return Nrbf::Decode<PlayerDataV2>(Files::Read(Files::DataFolder() + '/' + playerFileName));
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<DrumRecordV2> StateFiles::LoadRecordData() {
    if (auto stored = recordFile.Load<DrumRecordV2>())
        return stored;
    return StoredFile(firstRecordFileName).Load<DrumRecord>(std::mem_fn(&DrumRecord::ToV2));
}

void StateFiles::Save(const PlayerDataV2& playerData) {
    playerFile.Save(playerData);
}

void StateFiles::Save(const DrumRecordV2& recordData) {
    recordFile.Save(recordData);
}

Background<bool> StateFiles::SaveInBackground(const DrumRecordV2& recordData) {
    return recordFile.SaveInBackground(recordData);
}
