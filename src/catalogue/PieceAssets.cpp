/*
 * Derives the sizes and packaged paths of a piece from its id and kind alone. PieceShape::Of holds
 * the measures of each kind, and PieceAssets::Of adds the paths, with as many sounds as the shape
 * counts samples. The files themselves are not looked for.
 */
#include "catalogue/PieceAssets.h"

namespace {

constexpr float drumMargin = 0.75f;
constexpr float cymbalMargin = 0.5f;

PieceShape Drum(float radius, float radiusAlt = 0, int sampleCount = 1) {
    // The margin counts on both sides: a kick of radius 2.1 gets a picture 2 * (2.1 + 0.75) = 5.7
    // units wide.
    return {radius, radiusAlt, 0, 2 * (radius + drumMargin), sampleCount};
}

// Takes the mute distance before the alternate one, the reverse of the order in PieceShape. A
// crash of radius 1.8 gets a picture 2 * (1.8 + 0.5) = 4.6 units wide.
PieceShape Cymbal(float radius, float radiusMute, int sampleCount = 1, float radiusAlt = 0) {
    return {radius, radiusAlt, radiusMute, 2 * (radius + cymbalMargin), sampleCount};
}

} // namespace

PieceShape PieceShape::Of(DrumType type) {
    switch (type) {
    case DrumType::kick:
        return Drum(2.1f);
    case DrumType::snare:
        return Drum(1.75f, 1.45f, 2);
    case DrumType::tom_h:
        return Drum(1.35f);
    case DrumType::tom_m:
        return Drum(1.4f);
    case DrumType::tom_l:
        return Drum(1.5f);
    case DrumType::floor:
    case DrumType::floor_1:
        return Drum(1.75f);
    case DrumType::floor_2:
        return Drum(1.55f);
    case DrumType::hihat:
        // The alternate marker stands at 2.25, beyond the cymbal's edge at 1.7.
        return Cymbal(1.7f, 1.35f, 3, 2.25f);
    case DrumType::ride:
        return Cymbal(2.1f, 1.7f, 2);
    case DrumType::crash_1:
    case DrumType::crash_2:
    case DrumType::crash_3:
    case DrumType::crash_4:
        return Cymbal(1.8f, 1.4f);
    case DrumType::china:
        return Cymbal(1.5f, 1.15f);
    case DrumType::splash:
        return Cymbal(1.15f, 0.85f);
    case DrumType::none:
        break;
    }
    return {};
}

PieceAssets PieceAssets::Of(const QString& drumKitId) {
    const DtDrum* drum = DrumSets::FindPiece(drumKitId);
    if (!drum)
        return {};
    // "rock:snare" becomes "rock/snare", so each set has its own folder under every kind of file.
    const QString stem = QString(drumKitId).replace(':', '/');
    PieceAssets assets{drum->type,
                       PieceShape::Of(drum->type),
                       {},
                       "pieces/" + stem + ".png",
                       "large/" + stem + ".png",
                       "previews/" + stem + ".png"};
    // A snare counts two samples, so "rock:snare" gets sounds/rock/snare_A.wav and then
    // sounds/rock/snare_B.wav.
    for (int i = 0; i < assets.shape.sampleCount; ++i)
        assets.audioPath.append("sounds/" + stem + '_' + QChar('A' + i) + ".wav");
    return assets;
}
