/*
 * Turns first-generation records into today's, from the root down to the single pieces. Shared
 * base parts are copied whole and presets are rebuilt, so the result shares no objects with the
 * old records.
 */
#include "state/FirstGeneration.h"

PresetV2 Preset::ToV2() const {
    PresetKitList kits;
    for (const auto& kit : presetKits)
        kits.push_back(std::make_shared<PresetKitV2>(*kit));
    // Every dot becomes a colon, so 12.30 turns into 12:30.
    return {name, std::move(kits), QString(time).replace(u'.', u':')};
}

PlayerDataV2 PlayerData::ToV2() const {
    PlayerDataV2 converted;
    // Copies the options alone; the presets have another type and are converted one by one below.
    static_cast<OptionSlots&>(converted) = static_cast<const OptionSlots&>(*this);
    for (const auto& preset : presets)
        converted.presets.push_back(std::make_shared<PresetV2>(preset->ToV2()));
    converted.time = time;
    return converted;
}

DrumRecordDataV2 DrumRecordData::ToV2() const {
    DrumRecordDataV2 converted;
    converted.preset = std::make_shared<PresetV2>(preset->ToV2());
    static_cast<RecordedTouches&>(converted) = static_cast<const RecordedTouches&>(*this);
    // Like any copy, it does not count as made here and is never uploaded.
    return converted.Copy();
}

DrumRecordV2 DrumRecord::ToV2() const {
    DrumRecordV2 converted;
    for (const auto& recording : drumRecordData)
        converted.drumRecordData.push_back(std::make_shared<DrumRecordDataV2>(recording->ToV2()));
    return converted;
}
