#pragma once

#include "platform/storage/Files.h"
#include "platform/storage/Nrbf.h"
#include "state/GameControl.h"
#include "support/Rig.h"

/// A test of the state alone, with no screen or drum surface that would change it.
class StateTest : public RigTest {
protected:
    /// Starts afresh on the same data folder, and lets the start's saves reach the disk.
    void Start(QSize windowSize = wide) {
        LaunchPlatform(windowSize);
        Component::Create<GameControl>(Stage::instance->Canvas());
        AwaitSaves();
    }
    static GameControl& Game() { return *GameControl::instance; }

    QString PathOf(const QString& name) const { return DataFolder() + '/' + name; }
    /// Once the saves asked for so far are on disk.
    PlayerDataV2 StoredPlayerData() const {
        AwaitSaves();
        return Nrbf::Decode<PlayerDataV2>(Files::Read(PathOf("playerInfoV2.dat")));
    }
    RecordingList StoredRecordings() const {
        AwaitSaves();
        return Nrbf::Decode<DrumRecordV2>(Files::Read(PathOf("recordInfoV2.dat"))).drumRecordData;
    }
};
