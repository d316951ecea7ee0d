/*
 * Pins down the catalogue's data and its lookups: ids are unique, sets and pieces keep their
 * positions, and ids that nearly match find nothing. Most of it reads the tables alone; the last
 * test puts a real preview on the stage and measures its size in a screenshot.
 */
#include "catalogue/DrumKitList.h"
#include "catalogue/PieceAssetTable.h"
#include "catalogue/PieceAssets.h"
#include "state/PresetV2.h"
#include "support/Rig.h"

#include <QSet>

namespace {

using CatalogueTest = RigTest;
using Column = PieceAssetTable::Column;

TEST_F(CatalogueTest, EverySetAndPieceHasAnIdOfItsOwn) {
    QSet<QString> pieces;
    QSet<int> genres;
    for (const DtDrumSet& set : DrumKitList::drumSetData) {
        genres.insert(static_cast<int>(set.genre));
        for (const DtDrum& drum : set.drums) {
            // A repeated id raises no error here: it merges with the first and shows as a total
            // that is too small.
            pieces.insert(drum.drumKitId);
            // A stranger's preset may bring no longer id, so there must be room for sets to come.
            EXPECT_LE(drum.drumKitId.size(), PresetKitV2::mostIdCharacters / 3)
                << drum.drumKitId.toStdString();
        }
    }
    EXPECT_EQ(DrumKitList::drumSetData.size(), 29u);
    EXPECT_EQ(genres.size(), 29);
    EXPECT_EQ(pieces.size(), 342);
}

TEST_F(CatalogueTest, PiecesKeepThePositionsThatTheEditorNamesThemBy) {
    // Position and genre are separate numbers: metal is the set at index 2 but has genre 3, and
    // hard_rock_i has 22 and 26 where hard_rock_ii has 26 and 22. One can't stand in for the
    // other.
    const struct {
        const char* set;
        const char* piece;
        int setIndex;
        int pieceIndex;
        int genre;
        int type;
        const char* name;
    } cases[] = {
        {"pop", "splash", 0, 10, 0, 10, "Splah"},
        {"rock", "tom_l", 1, 4, 1, 5, "Tom L"},
        {"metal", "hihat", 2, 6, 3, 12, "Hi-Hat"},
        {"cool_jazz", "kick", 17, 4, 17, 1, "Kick"},
        {"black_metal", "splash", 19, 9, 19, 10, "Splash"},
        {"hard_rock_i", "crash_3", 22, 3, 26, 15, "Crash 3"},
        {"hard_rock_ii", "tom_l", 26, 10, 22, 5, "Tom L"},
        {"80s_rock", "floor_2", 28, 3, 28, 14, "Floor 2"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.set);
        // Must hold before going on, since the index is used as a subscript below.
        ASSERT_EQ(DrumKitList::GetDrumSetIndex(expected.set), expected.setIndex);
        ASSERT_EQ(DrumKitList::GetDrumKitIndex(expected.setIndex, expected.piece), expected.pieceIndex);
        const DtDrumSet& set = DrumKitList::drumSetData[expected.setIndex];
        EXPECT_EQ(static_cast<int>(set.genre), expected.genre);
        EXPECT_EQ(static_cast<int>(set.drums[expected.pieceIndex].type), expected.type);
        EXPECT_EQ(set.drums[expected.pieceIndex].name, expected.name);
    }
}

TEST_F(CatalogueTest, LookupsMatchExactly) {
    for (const char* set : {"t80s_rock", "Rock", "rock ", ""})
        EXPECT_EQ(DrumKitList::GetDrumSetIndex(set), -1) << set;
    // Set 17 is cool_jazz, which has no tom_l. An unknown piece gives -1, but an unknown set
    // throws, so the -1 of a failed set lookup can't be passed on as an index.
    EXPECT_EQ(DrumKitList::GetDrumKitIndex(17, "tom_l"), -1);
    EXPECT_THROW(DrumKitList::GetDrumKitIndex(-1, "kick"), std::out_of_range);
    EXPECT_THROW(DrumKitList::GetDrumKitIndex(29, "kick"), std::out_of_range);

    for (const char* id :
         {"Rock:snare", "rock:snare:x", "rock: snare", "cool_jazz:tom_l", "rock", "..:..", ""}) {
        EXPECT_FALSE(PieceAssetTable::Find(id, Column::playable)) << id;
        // An unknown id yields empty paths instead of an error, so callers have to look at the
        // path.
        EXPECT_EQ(PieceAssets::Of(id).picturePath, "") << id;
    }
}

TEST_F(CatalogueTest, APreviewShowsItsPieceAtTheScaleOfACard) {
    LaunchPlatform();
    Node* preview = Templates::instance->InstantiateNow(
        PieceAssetTable::Find("rock:snare", Column::preview).value(), Stage::instance->Canvas());
    ASSERT_TRUE(preview);
    preview->SetAnchoredPosition({0, 0});

    const QImage screen = Grab();
    // Converts piece radii to canvas units and then to pixels of the screenshot, so the window's
    // size doesn't matter. One radius is 1.75 * 48.5 = 84.875 units: the samples at 0.7 and 1.2
    // lie about 59 and 102 units right of the centre, on the piece and beyond it.
    const auto lightnessAt = [&screen](double radii) {
        const double pixels = radii * 1.75 * 48.5 * screen.height() / Stage::canvasHeight;
        return screen.pixelColor(screen.rect().center() + QPoint(qRound(pixels), 0)).lightness();
    };
    EXPECT_GT(lightnessAt(0.7), 150);
    EXPECT_LT(lightnessAt(1.2), 50);
}

} // namespace
