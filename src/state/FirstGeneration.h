#pragma once

#include "state/DrumRecordV2.h"
#include "state/PlayerDataV2.h"

// The records of the first generation's files, which the app reads and converts. A conversion
// throws when a preset's time text is too short to make a key of.

/// The same members as today's.
struct PresetKit : PresetKitV2 {
    using PresetKitV2::PresetKitV2;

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

struct DrumRecordData : RecordedTouches {
    std::shared_ptr<Preset> preset;

    DrumRecordData() = default;
    /// A new recording, begun now.
    explicit DrumRecordData(std::shared_ptr<Preset> playedOn)
        : RecordedTouches(BegunNow()), preset(std::move(playedOn)) {}

    DrumRecordDataV2 ToV2() const;

    static constexpr const char* className = "DrumRecordData";
    static void Members(auto& self, auto&& visit) {
        visit("preset", self.preset);
        RecordedTouches::Members(self, visit);
    }
};

struct DrumRecord : RecordingLibrary<DrumRecordData> {
    DrumRecordV2 ToV2() const;

    static constexpr const char* className = "DrumRecord";
};
