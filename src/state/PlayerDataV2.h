#pragma once

#include "state/FactoryPresets.h"
#include "state/OptionSlots.h"
#include "state/PresetV2.h"

/// The root of the player file and of the cloud copy: the settings and the preset library.
struct PlayerDataV2 : OptionSlots {
    /// In the order of their making, deleted ones included.
    PresetList presets;
    /// The time text of the last save.
    QString time = "";
    /// The layout that the factory presets were last made with. The file carries it; nothing reads it back.
    KitLayout layout{};

    /// Replaces the presets by the factory presets, laid out for the shape of the main camera.
    void GenerateDefaultPreset();
    /// These two append to the presets, and need no camera.
    void GenerateDefaultTabPreset();
    void GenerateDefaultPhonePreset();

    static constexpr const char* className = "PlayerDataV2";
    static void Members(auto& self, auto&& visit) {
        OptionSlots::Members(self, visit);
        visit("presets", self.presets);
        visit("time", self.time);
        for (std::size_t slot = 0; slot < self.layout.size(); ++slot) {
            visit(LayoutMember(slot, "PosX").c_str(), self.layout[slot].posX);
            visit(LayoutMember(slot, "PosY").c_str(), self.layout[slot].posY);
            visit(LayoutMember(slot, "Scale").c_str(), self.layout[slot].scale);
            visit(LayoutMember(slot, "Rotation").c_str(), self.layout[slot].rotation);
        }
    }

private:
    static std::string LayoutMember(std::size_t slot, const char* suffix);
    void AddFactoryPresets(const KitLayout& chosen);
};
