/*
 * Brings the app to the play screen, puts kits on the drum surface, and tells by ear which sample
 * sounded. To do so it renders a sample alone through a mixer of its own and correlates the result
 * with what was heard: SampleHeard looks for the best match among the live pieces, and LevelHeard
 * measures one given sample.
 */
#include "support/Play.h"

#include "platform/audio/Mixer.h"
#include "platform/storage/Files.h"

#include <cmath>

namespace {

// The likeness is a normalised correlation, 1 at best and independent of loudness. The level is
// the factor that fits the lone sample to the sound most closely.
struct Match {
    double likeness = 0;
    double level = 0;
};

/// Of the differences between frames: without their lows, two drums have little in common.
double Product(const Sound& a, const Sound& b) {
    double sum = 0;
    // Two values make a frame, so i - 2 is the same channel one frame earlier. The second sound
    // must be at least as long as the first.
    for (std::size_t i = 2; i < a.values.size(); ++i)
        sum += double(a.values[i] - a.values[i - 2]) * (b.values[i] - b.values[i - 2]);
    return sum;
}

/// Every play has one of a few slightly different rates; this is the match at the one that fits best.
Match Compare(const Sound& sound, const QString& audioPath) {
    const std::unique_ptr<Sample> sample = Sample::Read(Files::AssetPath(audioPath).toStdString());
    Match best;
    for (const float rate : {0.98f, 0.99f, 1.0f, 1.01f, 1.02f}) {
        Sound alone{std::vector<float>(sound.values.size())};
        Mixer mixer(1);
        mixer.Play(1, *sample, {1, 1}, 1, 0, rate);
        mixer.Render(alone.values);

        const double shared = Product(sound, alone);
        // Silence gives 0 / 0, which is not a number and fails the comparison below, so the match
        // stays at zero.
        const double likeness = shared / std::sqrt(Product(sound, sound) * Product(alone, alone));
        if (likeness > best.likeness)
            best = {likeness, shared / Product(alone, alone)};
    }
    return best;
}

} // namespace

void LaunchToPlay(Rig& rig, QSize windowSize) {
    rig.Launch(windowSize);
    // The tutorial is chosen at the start, so turning it off takes effect only with a second
    // launch, for which the setting is saved.
    if (GameControl::instance->IsTutorialShowOnStart()) {
        GameControl::instance->SetIsTutorialShowOnStart(false);
        GameControl::instance->SaveData();
        rig.Launch(windowSize);
    }
}

void LoadPresetOf(const std::vector<PresetKitV2>& kits, const QString& name) {
    PresetKitList list;
    for (const PresetKitV2& kit : kits)
        list.push_back(std::make_shared<const PresetKitV2>(kit));
    DrumManager::instance->LoadPreset(GameControl::instance->AddPreset({name, list})->key);
}

void OpenPresetOf(Rig& rig, const std::vector<PresetKitV2>& kits) {
    LoadPresetOf(kits);
    rig.Settle();
}

PresetKitV2 KitAt(const QString& drumKitId, QVector2D position, int order, int alt, int mute) {
    return {drumKitId, 1, 0, 0, position.x(), position.y(), 1, 0, order, alt, mute};
}

DrumKit& LivePiece(const QString& drumKitId) {
    // An unknown id has the index -1, which gives null. Of several pieces with the same id this is
    // the first.
    if (DrumKit* piece = DrumManager::instance->drumKits.value(LivePieceIds().indexOf(drumKitId)))
        return *piece;
    throw std::runtime_error("The drum surface has no " + drumKitId.toStdString());
}

QStringList LivePieceIds() {
    QStringList ids;
    for (const DrumKit* piece : DrumManager::instance->drumKits)
        ids.append(piece->drumKitId);
    return ids;
}

QString SampleHeard(const Sound& sound) {
    QString heard;
    // A likeness of 0.8 or less names no sample, so silence or a foreign sound gives a null
    // string.
    double best = 0.8;
    for (const QString& id : LivePieceIds()) {
        char letter = 'A';
        for (const QString& path : PieceAssets::Of(id).audioPath) {
            if (const double likeness = Compare(sound, path).likeness; likeness > best) {
                best = likeness;
                // The second sample of a piece is reported as its id, a space and B.
                heard = id + ' ' + letter;
            }
            ++letter;
        }
    }
    return heard;
}

double LevelHeard(const Sound& sound, const QString& drumKitId, char sample) {
    // The letter counts from A, so B is index 1; at throws for a letter beyond the piece's
    // samples.
    return Compare(sound, PieceAssets::Of(drumKitId).audioPath.at(sample - 'A')).level;
}

QString SampleAt(Rig& rig, QVector2D point) {
    for (const DrumKit* piece : DrumManager::instance->drumKits)
        piece->MuteSound();
    // An earlier play of a sample that was struck again is out of a mute's reach, and fades by itself.
    rig.Wait(0.45);
    rig.Press(0, point);
    const Sound sound = rig.Listen(0.05);
    rig.Release(0);
    return SampleHeard(sound);
}
