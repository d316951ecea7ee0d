#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The asset tools compile this file too: it may use Qt Core and nothing else of the app.

/// The style of a drum set. The values are not in catalogue order.
enum class Genre : std::int32_t {
    pop,
    rock,
    jazz,
    metal,
    acoustic,
    rock_n_roll,
    indie_rock,
    alternative,
    reggae,
    classical,
    blues,
    punk,
    post_punk,
    hot_club,
    heavy_metal,
    country,
    medieval,
    cool_jazz,
    indie_pop,
    black_metal,
    extreme_metal,
    alternative_pop,
    hard_rock_ii,
    pop_rock,
    classic_rock,
    electro_pop,
    hard_rock_i,
    big_metal,
    t80s_rock,
};

/// The kind of a piece. A member's name is also the id of such a piece within its set.
enum class DrumType : std::int32_t {
    none,
    kick,
    snare,
    tom_h,
    tom_m,
    tom_l,
    floor,
    ride,
    crash_1,
    crash_2,
    splash,
    china,
    hihat,
    floor_1,
    floor_2,
    crash_3,
    crash_4,
};

/// One piece of the catalogue.
struct DtDrum {
    /// Within its set, as "snare".
    QString id;
    /// For the user; the same in every language.
    QString name;
    DrumType type = DrumType::none;
    /// Within the catalogue, as "rock:snare". Presets store this one.
    QString drumKitId;
};

struct DtDrumSet {
    QString id;
    QString name;
    Genre genre = Genre::pop;
    std::vector<DtDrum> drums;

    void AddDrum(const QString& drumId, const QString& xDrumName, DrumType xDrumType);
};

namespace DrumSets {

/// The built-in sets. The editor names sets and pieces by position, so both orders are fixed.
const std::vector<DtDrumSet>& All();

/// The piece with exactly that `drumKitId`; null when there is none.
const DtDrum* FindPiece(const QString& drumKitId);

} // namespace DrumSets
