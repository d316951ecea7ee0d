#pragma once

#include "state/DrumRecordV2.h"
#include "state/PlayerDataV2.h"

// The records of the first generation's files, which are only ever read and converted. A conversion
// throws when a preset's time text is too short to make a key of.

/// The same members as today's.
struct PresetKit : PresetKitV2 {
    static constexpr const char* className = "PresetKit";
};

struct Preset {
    QString name;
    /// The time text of its creation.
    QString time;
    std::vector<std::shared_ptr<PresetKit>> presetKits;

    PresetV2 ToV2() const;

    static constexpr const char* className = "Preset";
    static void Members(auto& self, auto&& visit) {
        visit("name", self.name);
        visit("time", self.time);
        visit("presetKits", self.presetKits);
    }
};

struct PlayerData : OptionSlots {
    std::vector<std::shared_ptr<Preset>> presets;
    QString time;

    PlayerDataV2 ToV2() const;

    static constexpr const char* className = "PlayerData";
    static void Members(auto& self, auto&& visit) {
        OptionSlots::Members(self, visit);
        visit("presets", self.presets);
        visit("time", self.time);
    }
};

struct DrumRecordData {
    std::shared_ptr<Preset> preset;
    QString name;
    int id = 0;
    float time = 0;
    std::vector<float> touchWorldX;
    std::vector<float> touchWorldY;
    std::vector<float> touchTime;

    DrumRecordDataV2 ToV2() const;

    static constexpr const char* className = "DrumRecordData";
    static void Members(auto& self, auto&& visit) {
        visit("preset", self.preset);
        visit("name", self.name);
        visit("id", self.id);
        visit("time", self.time);
        visit("touchWorldX", self.touchWorldX);
        visit("touchWorldY", self.touchWorldY);
        visit("touchTime", self.touchTime);
    }
};

struct DrumRecord {
    std::vector<std::shared_ptr<DrumRecordData>> drumRecordData;

    DrumRecordV2 ToV2() const;

    static constexpr const char* className = "DrumRecord";
    static void Members(auto& self, auto&& visit) { visit("drumRecordData", self.drumRecordData); }
};
