/*
 * Expands two constant tables, one of piece kinds and one of sets, into the catalogue. Each set
 * row lists piece ids, which are matched against the kinds to get their names and types, and the
 * set's id is put in front to form the catalogue-wide id. The sets are built once, on first use,
 * and do not change afterwards, so the index by id can hold plain pointers into them.
 */
#include "catalogue/DrumSets.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

using enum DrumType;

struct Kind {
    DrumType type;
    const char* id;
    const char* name;
};

// Each piece id used in a set row must have its entry here, because MakeSet relies on finding one.
// Add a new kind here before naming it in a row.
constexpr std::array<Kind, 16> kinds{{
    {kick, "kick", "Kick"},
    {snare, "snare", "Snare"},
    {tom_h, "tom_h", "Tom H"},
    {tom_m, "tom_m", "Tom M"},
    {tom_l, "tom_l", "Tom L"},
    {DrumType::floor, "floor", "Floor"},
    {ride, "ride", "Ride"},
    {crash_1, "crash_1", "Crash 1"},
    {crash_2, "crash_2", "Crash 2"},
    {splash, "splash", "Splash"},
    {china, "china", "China"},
    {hihat, "hihat", "Hi-Hat"},
    {floor_1, "floor_1", "Floor 1"},
    {floor_2, "floor_2", "Floor 2"},
    {crash_3, "crash_3", "Crash 3"},
    {crash_4, "crash_4", "Crash 4"},
}};

struct Row {
    const char* id;
    const char* name;
    Genre genre;
    /// Piece ids, separated by spaces.
    const char* pieces;
};

// The order of the words becomes the position of the pieces. This list and oneFloor hold the same
// twelve pieces, but kick is piece 0 here and piece 5 there, so the two cannot be merged without
// moving pieces.
constexpr const char* standard = "kick snare tom_h tom_m tom_l floor hihat ride crash_1 crash_2 splash china";
constexpr const char* oneFloor = "china crash_1 crash_2 floor hihat kick ride snare splash tom_h tom_l tom_m";
constexpr const char* twoFloors =
    "china crash_1 crash_2 floor_1 floor_2 hihat kick ride snare splash tom_h tom_m";
constexpr const char* fourCrashes =
    "crash_1 crash_2 crash_3 crash_4 floor hihat kick ride snare tom_h tom_l tom_m";

// A row's place is the set's index, which is not its genre's value: metal is set 2 but
// Genre::metal is 3. The array size has to follow the number of rows, since a missing row would
// leave an entry with null texts.
constexpr std::array<Row, 29> rows{{
    {"pop", "Pop", Genre::pop, standard},
    {"rock", "Rock", Genre::rock, standard},
    {"metal", "Metal", Genre::metal, standard},
    {"jazz", "Jazz", Genre::jazz, standard},
    {"alternative", "Alternative", Genre::alternative, standard},
    {"punk", "Punk", Genre::punk, standard},
    {"classical", "Classical", Genre::classical, standard},
    {"blues", "Blues", Genre::blues, standard},
    {"acoustic", "Acoustic", Genre::acoustic, standard},
    {"reggae", "Reggae", Genre::reggae, standard},
    {"hot_club", "Hot Club", Genre::hot_club, standard},
    {"post_punk", "Post Punk", Genre::post_punk, standard},
    {"heavy_metal", "Heavy Metal", Genre::heavy_metal, standard},
    {"medieval", "Medieval", Genre::medieval, standard},
    {"country", "Country", Genre::country, standard},
    {"rock_n_roll", "Rock and Roll", Genre::rock_n_roll, standard},
    {"indie_rock", "Indie Rock", Genre::indie_rock, standard},
    {"cool_jazz", "Cool Jazz", Genre::cool_jazz, "crash_1 crash_2 floor hihat kick ride snare tom_h tom_m"},
    {"indie_pop", "Indie Pop", Genre::indie_pop,
     "china crash_1 crash_2 floor_1 floor_2 hihat kick ride snare tom_h tom_m"},
    {"black_metal", "Black Metal", Genre::black_metal, twoFloors},
    {"extreme_metal", "Extreme Metal", Genre::extreme_metal, oneFloor},
    {"alternative_pop", "Alternative Pop", Genre::alternative_pop, oneFloor},
    {"hard_rock_i", "Hard Rock I", Genre::hard_rock_i,
     "china crash_1 crash_2 crash_3 floor hihat kick ride snare tom_h tom_l tom_m"},
    {"pop_rock", "Pop Rock", Genre::pop_rock, fourCrashes},
    {"classic_rock", "Classic Rock", Genre::classic_rock, oneFloor},
    {"electro_pop", "Electro Pop", Genre::electro_pop, fourCrashes},
    {"hard_rock_ii", "Hard Rock II", Genre::hard_rock_ii, oneFloor},
    {"big_metal", "Big Metal", Genre::big_metal, twoFloors},
    {"80s_rock", "Rock 80s", Genre::t80s_rock,
     "crash_1 crash_2 floor_1 floor_2 hihat kick ride snare tom_h tom_m"},
}};

// The splash's name depends on a comparison of pointers, not of texts: it applies to rows that use
// the constant `standard` itself. A list typed out again with the same words need not count as
// standard.
DtDrumSet MakeSet(const Row& row) {
    DtDrumSet set{row.id, row.name, row.genre, {}};
    for (const QString& id : QString(row.pieces).split(' ')) {
        const Kind& kind = *std::find_if(kinds.begin(), kinds.end(), [&id](Kind k) { return id == k.id; });
        // The standard sets have their own spelling of the splash.
        set.AddDrum(id, kind.type == splash && row.pieces == standard ? "Splah" : kind.name, kind.type);
    }
    return set;
}

} // namespace

// The set's own id must be in place before the first call, because it becomes part of each
// drumKitId: "rock" and "snare" give "rock:snare".
void DtDrumSet::AddDrum(const QString& drumId, const QString& xDrumName, DrumType xDrumType) {
    drums.push_back({drumId, xDrumName, xDrumType, id + ':' + drumId});
}

const std::vector<DtDrumSet>& DrumSets::All() {
    // A local static is initialised once, even if several threads ask at the same time. Later
    // calls return the same vector, so references and pointers into it stay valid while the
    // program runs.
    static const std::vector<DtDrumSet> sets = [] {
        std::vector<DtDrumSet> made(rows.size());
        std::transform(rows.begin(), rows.end(), made.begin(), MakeSet);
        return made;
    }();
    return sets;
}

const DtDrum* DrumSets::FindPiece(const QString& drumKitId) {
    // The addresses are taken from the finished catalogue, not from a copy; the loops must
    // therefore go by reference.
    static const QHash<QString, const DtDrum*> pieces = [] {
        QHash<QString, const DtDrum*> made;
        for (const DtDrumSet& set : All()) {
            for (const DtDrum& drum : set.drums)
                made[drum.drumKitId] = &drum;
        }
        return made;
    }();
    // For an unknown key value() gives a default pointer, which is null, and adds nothing to the
    // index. The match is case-sensitive and covers the whole text, so "rock" or "Rock:snare"
    // finds nothing.
    return pieces.value(drumKitId);
}
