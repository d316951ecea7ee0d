#pragma once

#include "platform/storage/StoredFile.h"
#include "state/DrumRecordV2.h"
#include "state/PlayerDataV2.h"

/// The player file and the record file. A load falls back on the first generation's file, which it
/// converts and leaves in place, and is empty when there is neither.
class StateFiles {
public:
    std::optional<PlayerDataV2> LoadPlayerData();
    std::optional<DrumRecordV2> LoadRecordData();

    void Save(const PlayerDataV2& playerData) const;
    void Save(const DrumRecordV2& recordData) const;

private:
    StoredFile playerFile{"playerInfoV2.dat"};
    StoredFile recordFile{"recordInfoV2.dat"};
};
