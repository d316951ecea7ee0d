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
    /// The player file as it stands, or nothing where it cannot be read. Unlike a load it sets nothing
    /// aside, for a start that must leave the data folder as it finds it.
    static std::optional<PlayerDataV2> PeekPlayerData();

    void Save(const PlayerDataV2& playerData);
    void Save(const DrumRecordV2& recordData);
    /// On the pool thread, from the list as it stands now.
    std::future<bool> SaveInBackground(const DrumRecordV2& recordData);

private:
    static constexpr const char* playerFileName = "playerInfoV2.dat";
    StoredFile playerFile{playerFileName};
    StoredFile recordFile{"recordInfoV2.dat"};
};
