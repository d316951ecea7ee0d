#pragma once

#include "state/PlayerDataV2.h"

// How the presets of this device and those of the cloud copy come together.

/// The first preset with that key, or -1.
int GetPresetIndexOnList(const QString& key, const PresetList& presets);

/// At the first login: the cloud's presets, the last opened first, and then what the user has made on
/// this device in the meantime.
PresetList RestorePresets(const PresetList& local, PresetList cloud);

/// At every later login: `live` gains the cloud's presets that it lacks, and takes those that were
/// modified (or deleted) later than its own. Throws std::out_of_range at a date that is too short; what
/// was merged before it stays.
void MergePresets(PresetList& live, const PresetList& cloud);
