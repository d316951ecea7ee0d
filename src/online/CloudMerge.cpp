/*
 * Joins preset lists by key alone; contents and dates only decide which presets are kept. The
 * first-login path sorts the cloud's list, copies it and appends local presets that pass three
 * tests: active, absent by key, and not an unchanged factory preset. The later path walks the
 * cloud's list and alters the live one in place.
 */
#include "online/CloudMerge.h"

#include "online/PSM_Preset.h"
#include "state/StaticData.h"

#include <algorithm>

namespace {

/// Taking a piece away is work too, which IsPresetOnList alone would overlook.
bool IsUntouched(const PresetPtr& preset, const PresetList& factoryPresets) {
    return std::ranges::any_of(factoryPresets, [&preset](const PresetPtr& factory) {
        return preset->IsPresetOnList({factory}) && factory->IsPresetOnList({preset});
    });
}

} // namespace

int GetPresetIndexOnList(const QString& key, const PresetList& presets) {
    const auto found = std::ranges::find(presets, key, &PresetV2::key);
    return found == presets.end() ? -1 : static_cast<int>(found - presets.begin());
}

PresetList RestorePresets(const PresetList& local, PresetList cloud) {
    // A stable sort, so presets that the comparer ranks as equal keep the order the cloud gave
    // them.
    std::stable_sort(cloud.begin(), cloud.end(), IComparerPresetDesc());
    PresetList restored = cloud;
    const PresetList factoryPresets = AllFactoryPresets();
    for (const PresetPtr& preset : local) {
        if (preset->is_active && GetPresetIndexOnList(preset->key, cloud) < 0 &&
            !IsUntouched(preset, factoryPresets))
            restored.push_back(preset);
    }
    return restored;
}

void MergePresets(PresetList& live, const PresetList& cloud) {
    const auto modified = [](const PresetPtr& preset) {
        return StaticData::ConvertToIntegerFormat(preset->modifiedDate);
    };
    for (const PresetPtr& preset : cloud) {
        const int index = GetPresetIndexOnList(preset->key, live);
        // An unknown key shares the cloud's object, while a later version becomes a copy in a new
        // object. Equal dates keep the live preset.
        if (index < 0)
            live.push_back(preset);
        else if (modified(live[index]) < modified(preset))
            live[index] = std::make_shared<PresetV2>(*preset);
    }
}
