/*
 * Assembles the ready-made presets from tables that share one slot order: the pieces of a set, the
 * places of a layout, and the alt and mute values. Build picks a recipe by index, walks the slots
 * and makes a piece for each one that is filled. The tables are joined by position alone, so a
 * slot that is added, removed or moved in one has to change in all of them.
 */
#include "state/FactoryPresets.h"

#include "state/StaticData.h"

namespace FactoryPresets {
namespace {

// Follows the layout type. When that grows, a table with too few values still compiles and is
// padded with null or 0.
constexpr std::size_t slotCount = std::tuple_size_v<KitLayout>;

/// The piece in each slot of the layout; null leaves the slot free. Earlier slots are drawn lower.
using Pieces = std::array<const char*, slotCount>;

// clang-format off
constexpr Pieces standard    {"kick", "kick", "snare", "tom_h", "tom_m", "tom_l",   "floor",   "hihat", "crash_2", "crash_1", "ride", "splash",  "china"};
// Three free slots, so this set has 10 pieces instead of 13.
constexpr Pieces small       {"kick", "kick", "snare", "tom_h", "tom_m", nullptr,   "floor",   "hihat", "crash_2", "crash_1", "ride", nullptr,   nullptr};
// The second floor tom takes over the low tom's slot, and with it that slot's place and rotation.
constexpr Pieces twoFloors   {"kick", "kick", "snare", "tom_h", "tom_m", "floor_2", "floor_1", "hihat", "crash_2", "crash_1", "ride", "splash",  "china"};
constexpr Pieces noSplash    {"kick", "kick", "snare", "tom_h", "tom_m", "floor_2", "floor_1", "hihat", "crash_2", "crash_1", "ride", nullptr,   "china"};
constexpr Pieces noEffects   {"kick", "kick", "snare", "tom_h", "tom_m", "floor_2", "floor_1", "hihat", "crash_2", "crash_1", "ride", nullptr,   nullptr};
constexpr Pieces threeCrashes{"kick", "kick", "snare", "tom_h", "tom_m", "tom_l",   "floor",   "hihat", "crash_2", "crash_1", "ride", "crash_3", "china"};
// Here crash_3 sits in the last slot and gets the mute value 4; in threeCrashes it sits one slot
// earlier and gets 2.
constexpr Pieces fourCrashes {"kick", "kick", "snare", "tom_h", "tom_m", "tom_l",   "floor",   "hihat", "crash_2", "crash_1", "ride", "crash_4", "crash_3"};

// Goes by slot and not by piece name: slot 2, the snare, has 6 and slot 7, the hihat, has 7 in
// every set.
constexpr std::array<int, slotCount> altOfSlot {0, 0, 6, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0};
constexpr std::array<int, slotCount> muteOfSlot{0, 0, 0, 0, 0, 0, 0, 4, 3, 3, 2, 2, 4};
// clang-format on

struct Recipe {
    const char* setId;
    const char* name;
    // A reference, so it must name a table that outlives the recipe, as the constants above do.
    const Pieces& pieces;
};

// The sync knows an untouched factory preset by its name and its exact values, so these stay as they are.
constexpr std::array<Recipe, count> recipes{{
    {"pop", "Pop Drum Set", standard},
    {"rock", "Rock Drum Set", standard},
    {"jazz", "Jazz Drum Set", standard},
    {"metal", "Metal Drum Set", standard},
    {"acoustic", "Acoustic Drum Set", standard},
    {"rock_n_roll", "Rock N Roll Drum Set", standard},
    {"indie_rock", "Indie Rock Drum Set", standard},
    {"alternative", "Alternative Drum Set", standard},
    {"reggae", "Reggae Drum Set", standard},
    {"classical", "Classical Drum Set", standard},
    {"blues", "Blues Drum Set", standard},
    {"punk", "Punk Drum Set", standard},
    {"post_punk", "Post Punk Drum Set", standard},
    {"hot_club", "Hot Club Drum Set", standard},
    {"heavy_metal", "Heavy Metal Drum Set", standard},
    {"country", "Country Drum Set", standard},
    {"medieval", "Medieval Drum Set", standard},
    {"cool_jazz", "Cool Jazz Drum Set", small},
    {"indie_pop", "Indie Pop Drum Set", noSplash},
    {"black_metal", "Black Metal Drum Set", twoFloors},
    {"extreme_metal", "Extreme Metal Drum Set", standard},
    {"alternative_pop", "Alternative Pop Drum Set", standard},
    {"hard_rock_i", "Hard Rock I Drum Set", threeCrashes},
    {"pop_rock", "Pop Rock Drum Set", fourCrashes},
    {"classic_rock", "Classic Rock Drum Set", standard},
    {"electro_pop", "Electro Pop Drum Set", fourCrashes},
    {"hard_rock_ii", "Hard Rock II Drum Set", standard},
    {"big_metal", "Big Metal Drum Set", twoFloors},
    {"80s_rock", "80s Rock Drum Set", noEffects},
}};

} // namespace

// Each row gives posX, posY, scale and rotation, in that order.
const KitLayout tabletLayout{{
    {2.1f, -3, 0.8f, 0},     // kick1
    {-2.1f, -3, 0.8f, 0},    // kick2
    {0, -1, 0.8f, 0},        // snare
    {-2.4f, 0.4f, 0.8f, 20}, // tomH
    {0, 1.5f, 0.8f, 0},      // tomM
    {2.7f, 0.5f, 0.8f, -20}, // tomL
    {5.2f, -3, 0.8f, -75},   // floor
    {-4.8f, -1, 0.8f, 0},    // hihat
    {5, -0.4f, 0.8f, -45},   // crash2
    {-4.2f, 2.1f, 0.8f, 45}, // crash1
    {4.3f, 2.8f, 0.8f, -45}, // ride
    {1.3f, 3.3f, 0.8f, -15}, // splash
    {-1.4f, 3.3f, 0.8f, 15}, // china
}};

// The same slots at scale 1 instead of 0.8 and spread wider: the hihat is at x -6.4 here and at
// -4.8 on a tablet.
const KitLayout phoneLayout{{
    {2.7f, -3, 1, 0},      // kick1
    {-2.7f, -3, 1, 0},     // kick2
    {0, -1.3f, 1, 0},      // snare
    {-3.2f, 0.3f, 1, 20},  // tomH
    {0, 1.3f, 1, 0},       // tomM
    {3.45f, 0.3f, 1, -20}, // tomL
    {6.2f, -3, 1, -75},    // floor
    {-6.4f, -0.8f, 1, 0},  // hihat
    {6.8f, 0, 1, -45},     // crash2
    {-5.8f, 2.5f, 1, 45},  // crash1
    {5.8f, 3.2f, 1, -45},  // ride
    {1.9f, 3.2f, 1, -15},  // splash
    {-2, 3.3f, 1, 15},     // china
}};

PresetV2 Build(int index, const KitLayout& layout) {
    // at() throws std::out_of_range for an index outside 0 to 28; a negative one turns into a huge
    // unsigned value and is refused as well.
    const Recipe& recipe = recipes.at(index);
    PresetKitList kits;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        if (!recipe.pieces[slot])
            continue;
        const LayoutSlot& place = layout[slot];
        // The id joins set and piece, as in "pop:kick", so both kicks share one id. kits.size() is
        // read before the piece is added and numbers the pieces without gaps: in `small` slot 5 is
        // free, so the floor in slot 6 gets number 5. The alt and mute values still go by slot.
        kits.push_back(std::make_shared<PresetKitV2>(
            QStringLiteral("%1:%2").arg(recipe.setId, recipe.pieces[slot]), StaticData::drumKitVolume,
            StaticData::drumKitPitch, StaticData::drumKitPan, place.posX, place.posY, place.scale,
            place.rotation, static_cast<int>(kits.size()), altOfSlot[slot], muteOfSlot[slot]));
    }
    // Index 0 passes 1 and index 28 passes 29, so each preset gets a date of its own.
    return {recipe.name, std::move(kits), StaticData::GetTime(index + 1)};
}

} // namespace FactoryPresets
