#pragma once

#include "online/WebRecords.h"
#include "state/OptionSlots.h"

/// The root of the sync cache file: who last synced, and in three lists the mirror, which is what the
/// web service is known to hold of the library.
struct SocialMediaData : OptionSlots {
    /// The last entry sent for each key, also when the preset was deleted since.
    std::vector<JsonPresetV2> presets;
    std::vector<QString> delete_presets;
    std::vector<JsonRecord> recording;
    /// The time text of the last save.
    QString time;

    /// Brings the mirror up to what the service has accepted.
    void Merge(const LibraryChanges& sent);

    static constexpr const char* className = "SocialMediaData";
    /// The oldest files have no `recording`.
    static constexpr bool missingListsAreEmpty = true;
    static void Members(auto& self, auto&& visit) {
        OptionSlots::Members(self, visit);
        visit("presets", self.presets);
        visit("delete_presets", self.delete_presets);
        visit("recording", self.recording);
        visit("time", self.time);
    }
};

/// The first entry with that key, or -1.
int GetJsonPresetListKeyIndex(const QString& xPresetKey, const std::vector<JsonPresetV2>& list);
