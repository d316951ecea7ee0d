#pragma once

#include "engine/DrumManager.h"
#include "state/GameControl.h"
#include "support/Rig.h"

// For tests that start from the play screen. Within a RigTest the rig is `*this`.

/// Launches the app with the tutorial switched off, so that it stands on the play screen with its kit.
void LaunchToPlay(Rig& rig, QSize windowSize = Rig::wide);

/// Stores a preset of these pieces, named so, and opens it; the pieces arrive over the frames after.
void LoadPresetOf(const std::vector<PresetKitV2>& kits, const QString& name = QStringLiteral("Test kit"));
/// The same, and lets them arrive.
void OpenPresetOf(Rig& rig, const std::vector<PresetKitV2>& kits);
/// A piece with the default values.
PresetKitV2 KitAt(const QString& drumKitId, QVector2D position, int order = 0, int alt = 0, int mute = 0);

/// The first live piece of that id, as "pop:snare". Throws when there is none.
DrumKit& LivePiece(const QString& drumKitId);
/// In the order of `DrumManager::drumKits`.
QStringList LivePieceIds();

// These two take a sound that begins with the hit, as `Listen` gives it right after `Press`, of pieces
// whose pitch is 0.

/// Which sample of the live pieces it is, as "pop:snare A"; empty for silence and for any other sound.
QString SampleHeard(const Sound& sound);
/// How loud a sample ('A' to 'C') is in a sound that may hold others too: about 1 at full volume, about
/// 0 when it is not there.
double LevelHeard(const Sound& sound, const QString& drumKitId, char sample = 'A');

/// Taps the point and returns SampleHeard, having silenced the pieces that still rang.
QString SampleAt(Rig& rig, QVector2D point);
