/*
 * Fills the preset list with factory presets in a layout chosen by the camera's aspect ratio, and
 * builds the file's names for the layout fields. AddFactoryPresets also records the layout it
 * used.
 */
#include "state/PlayerDataV2.h"

#include "platform/scene/Stage.h"

void PlayerDataV2::GenerateDefaultPreset() {
    constexpr float widestTablet = 1.4f;

    presets.clear();
    const Camera& camera = Stage::instance->MainCamera();
    // 2048 by 1536 pixels give 1.33, the tablet layout; 1920 by 1080 give 1.78, the phone layout.
    const float aspect = static_cast<float>(camera.pixelWidth) / static_cast<float>(camera.pixelHeight);
    if (aspect <= widestTablet)
        GenerateDefaultTabPreset();
    else
        GenerateDefaultPhonePreset();
}

void PlayerDataV2::GenerateDefaultTabPreset() {
    AddFactoryPresets(FactoryPresets::tabletLayout);
}

void PlayerDataV2::GenerateDefaultPhonePreset() {
    AddFactoryPresets(FactoryPresets::phoneLayout);
}

void PlayerDataV2::AddFactoryPresets(const KitLayout& chosen) {
    layout = chosen;
    for (int index = 0; index < FactoryPresets::installedCount; ++index)
        presets.push_back(std::make_shared<PresetV2>(FactoryPresets::Build(index, layout)));
}

std::string PlayerDataV2::LayoutMember(std::size_t slot, const char* suffix) {
    // Stored files rely on these names and their order: slot 0 with "PosX" gives "kick1PosX".
    static constexpr std::array<const char*, std::tuple_size_v<KitLayout>> slotNames{
        "kick1", "kick2",  "snare",  "tomH", "tomM",   "tomL", "floor",
        "hihat", "crash2", "crash1", "ride", "splash", "china"};
    return std::string(slotNames[slot]) + suffix;
}
