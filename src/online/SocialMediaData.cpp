/*
 * Folds an accepted upload into the mirror's lists, adding no key or id that is already there.
 */
#include "online/SocialMediaData.h"

#include <algorithm>

void SocialMediaData::Merge(const LibraryChanges& sent) {
    for (const JsonPresetV2& entry : sent.presets) {
        // With keys A and B in the mirror, a sent B gives index 1 and replaces that entry, while a
        // sent C gives -1 and is appended.
        const int index = GetJsonPresetListKeyIndex(entry.key, presets);
        (index < 0 ? presets.emplace_back() : presets[index]) = entry;
    }
    for (const QString& key : sent.deletedPresetKeys) {
        if (std::ranges::count(delete_presets, key) == 0)
            delete_presets.push_back(key);
    }
    // A recording already in the mirror keeps its entry; only its name can change, through the
    // renames below.
    for (const JsonRecord& entry : sent.recordings) {
        if (!entry.IsOnList(recording))
            recording.push_back(entry);
    }
    // Runs after the additions, so an id that was both sent and deleted ends up absent.
    std::erase_if(recording,
                  [&](const JsonRecord& entry) { return entry.IsOnList(sent.deletedRecordingIds); });
    for (JsonRecord& entry : recording) {
        for (const JsonRecordRename& rename : sent.renamedRecordings) {
            if (rename.id == entry.id)
                entry.name = rename.name;
        }
    }
}

int GetJsonPresetListKeyIndex(const QString& xPresetKey, const std::vector<JsonPresetV2>& list) {
    const auto found = std::ranges::find(list, xPresetKey, &JsonPresetV2::key);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}
