#pragma once

#include "state/GameControl.h"

/// Fills the libraries of the running app. Nothing here saves.
namespace Stock {

/// Replaces the presets by "Kit 0", "Kit 1" and so on, listed in that order. They stand as the first
/// factory preset does, and go through all drum sets.
void Presets(int count);

/// Stores a recording on the current preset that strikes the middle of the snare at those times.
DrumRecordDataV2& Recording(const QString& name, const std::vector<float>& times);
/// Stores "Take 0", "Take 1" and so on.
void Recordings(int count);

/// The first factory preset's pieces on top of others of every set, `count` in all, which fill the canvas
/// beneath them; the snare stays uncovered.
std::vector<PresetKitV2> CrowdedKit(int count);

/// Where the current preset's topmost snare stands.
QVector2D SnarePoint();

} // namespace Stock
