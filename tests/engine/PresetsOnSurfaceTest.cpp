/*
 * Checks that the pieces on the play surface and the presets stored behind them stay in step while
 * pieces load, fail, move, multiply or vanish. Loading a preset requests its pieces, which join
 * the surface over later frames in an order that the Templates schedule can reverse, shuffle,
 * delay or make fail. Edits on the surface are written to the current preset, so many tests
 * compare the live pieces with the stored ones, some after a fresh launch. Settle lets pending
 * loads finish; tests that leave it out look at a half-loaded surface.
 */
#include "state/StaticData.h"
#include "support/Play.h"

#include <QSet>

#include <cmath>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

DrumManager& Surface() {
    return *DrumManager::instance;
}

GameControl& Game() {
    return *GameControl::instance;
}

// The id of a stored piece lies in its name field.
QStringList StoredIds(const PresetV2& preset) {
    QStringList ids;
    for (const PresetKitPtr& kit : preset.Kits())
        ids.append(kit->name);
    return ids;
}

// In the order of the stored list, so entry i is the order of piece i and not the piece at level
// i.
std::vector<int> StoredOrders() {
    std::vector<int> orders;
    for (const PresetKitPtr& kit : Game().NowPreset()->Kits())
        orders.push_back(kit->order);
    return orders;
}

class PresetsOnSurface : public RigTest {
protected:
    void SetUp() override { Launch(); }

    const std::vector<PresetKitV2> trio{KitAt("rock:snare", {-4, 0}, 0), KitAt("rock:splash", {0, 0}, 1),
                                        KitAt("rock:kick", {4, 0}, 2)};
};

TEST_F(PresetsOnSurface, PiecesJoinAsTheyArriveAndGiveBackTheirValues) {
    // Reversed, the piece requested last arrives first, so the splash stands before the hi-hat
    // below.
    Templates::instance->SetSchedule({.order = Templates::Schedule::Order::reversed});
    const PresetKitV2 hihat("jazz:hihat", 0.7f, 0.3f, -0.2f, 1.23f, -3.21f, 0.85f, 312.5f, 7, 3, 8);
    OpenPresetOf(*this, {hihat, {"rock:splash", 1, -2, 0, 0, 0, 1, -30, 1, 5, 0}});

    EXPECT_THAT(LivePieceIds(), ElementsAre("rock:splash", "jazz:hihat"));
    EXPECT_EQ(LivePiece("jazz:hihat").GetPresetKit(), hihat);
    // Values out of bounds are corrected on the way in: -2 rises to -0.95, -30 becomes 330, a full
    // turn further, and 5 becomes 0. The hi-hat's values come back as they went in.
    EXPECT_EQ(LivePiece("rock:splash").GetPresetKit(),
              PresetKitV2("rock:splash", 1, -0.95f, 0, 0, 0, 1, 330, 1, 0, 0));
    EXPECT_EQ(LivePiece("rock:splash").genre, Genre::rock);
    EXPECT_GT(LivePiece("jazz:hihat").z(), LivePiece("rock:splash").z());
}

TEST_F(PresetsOnSurface, APieceShowsOnlyOnceItsPictureIsReadyAndSettleWaitsForIt) {
    DrumManager::instance->LoadPreset(
        Game()
            .AddPreset(
                {"Test kit", {std::make_shared<const PresetKitV2>(KitAt("medieval:ride", {}, 0, 0, 3))}})
            ->key);
    WaitUntil([] { return !LivePieceIds().isEmpty(); });
    const DrumKit& piece = LivePiece("medieval:ride");
    // The value of Image.Ready in Qt Quick.
    constexpr int ready = 1;
    // Unless an earlier test of this process left the picture in the cache, it is still decoding.
    EXPECT_EQ(piece.opacity(), piece.image->property("status").toInt() == ready ? 1 : 0);

    Settle();
    EXPECT_EQ(piece.image->property("status").toInt(), ready);
    EXPECT_EQ(piece.opacity(), 1);
    EXPECT_TRUE(piece.imgMute->isVisible());
}

TEST_F(PresetsOnSurface, BadPiecesAreLeftOutWithOneLineAndTheRestLoads) {
    OpenPresetOf(*this,
                 {KitAt("rock:Snare", {}),
                  KitAt("rock", {}),
                  KitAt({}, {}),
                  KitAt("rock:snare:x", {}),
                  KitAt("rock:ride", {NAN, 0}),
                  KitAt("rock:kick", {}),
                  {"rock:snare", 1e38f, 1e38f, 1e38f, 1e38f, -1e38f, 1e38f, 1e38f, INT_MAX, INT_MIN, 0},
                  {"rock:hihat", 1, 0, 0, 0, 0, -1e9f, 0, INT_MIN, INT_MAX, -1}});
    // Only the ids that no catalogue has are bad: values out of bounds stand within them.
    EXPECT_THAT(LivePieceIds(), ElementsAre("rock:ride", "rock:kick", "rock:snare", "rock:hihat"));
    // Four ids are unknown, one of them only by its capital letter, yet the whole load logs a
    // single line.
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    // NaN has no nearest bound, so the position falls back to the centre.
    EXPECT_EQ(LivePiece("rock:ride").Position(), QVector2D(0, 0));
    const DrumKit& snare = LivePiece("rock:snare");
    EXPECT_EQ(snare.Position(), QVector2D(StaticData::maxWorldX, -StaticData::maxWorldY));
    EXPECT_EQ(snare.Scale(), snare.LargestScale());
    EXPECT_EQ(LivePiece("rock:hihat").Position(), QVector2D(0, 0));
    // Reordering and drawing have to cope with pieces that were stored with such extreme numbers.
    Surface().OrderUp(1);
    Surface().OrderDown(2);
    Grab();
}

TEST_F(PresetsOnSurface, HoldsAHundredPiecesWithKeysOfTheirOwn) {
    // Three more than fit, all with the same id, so that only their keys can tell them apart.
    OpenPresetOf(*this, std::vector(103, KitAt("rock:splash", {})));
    Surface().InitDefaultDrumKit(0, 0, {});
    Settle();
    QSet<int> keys;
    for (const DrumKit* piece : Surface().drumKits)
        keys.insert(piece->drumKitRandomId);
    EXPECT_EQ(Surface().drumKits.size(), 100);
    EXPECT_EQ(keys.size(), 100);
    // One line for the three pieces that the load left out and one for the piece added to a full
    // surface.
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(PresetsOnSurface, ASupersededLoadNeverJoinsAndAHalfLoadedSurfaceLosesNothing) {
    const PresetPtr pop = Game().NowPreset();
    const QStringList popIds = StoredIds(*pop);
    // Counts the template instances that are not pieces, so that pieces left over from a dropped
    // load show up later.
    const int otherInstances = Templates::instance->LiveCount() - static_cast<int>(popIds.size());
    Templates::instance->SetSchedule({.order = Templates::Schedule::Order::shuffled, .delayFrames = 20});
    Surface().LoadPreset(pop->key);
    // Half of the delay, so that some pieces have joined and others are still on their way.
    Step(10);
    ASSERT_THAT(LivePieceIds().size(), testing::AllOf(testing::Gt(0), testing::Lt(popIds.size())));
    // A save at this moment must also keep the pieces that have not arrived yet.
    Surface().SaveUpdatePreset();
    EXPECT_THAT(StoredIds(*pop), UnorderedElementsAreArray(popIds));

    OpenPresetOf(*this, trio);
    EXPECT_THAT(LivePieceIds(), SizeIs(3));
    // The late pieces of the dropped load are gone altogether, not merely absent from the surface.
    EXPECT_EQ(Templates::instance->LiveCount(), otherInstances + 3);
}

TEST_F(PresetsOnSurface, PiecesThatFailedToLoadStayInThePreset) {
    Templates::instance->SetSchedule({.failing = {"PieceLayout"}});
    OpenPresetOf(*this, trio);
    Surface().InitDefaultDrumKit(0, 1, {});
    Settle();
    // Three pieces of the preset and the one added by hand.
    EXPECT_THAT(log.TakeErrors(), SizeIs(4));
    Templates::instance->SetSchedule({});
    Surface().InitDefaultDrumKit(0, 0, {});
    Settle();
    Surface().SaveUpdatePreset();

    Launch();
    // The piece that loaded comes first and the trio follows it. The default piece whose load
    // failed was never part of the preset, so it does not come back.
    EXPECT_THAT(LivePieceIds(), ElementsAre(DrumKitList::drumSetData[0].drums[0].drumKitId, "rock:snare",
                                            "rock:splash", "rock:kick"));
}

TEST_F(PresetsOnSurface, OrdersSwapAndCloseUp) {
    OpenPresetOf(*this, trio);
    // The topmost piece has nowhere to go and keeps its order. Then piece 0 swaps with piece 1,
    // giving 1, 0, 2, and piece 2 swaps with piece 0, giving 2, 0, 1.
    EXPECT_EQ(Surface().OrderUp(2), 2);
    EXPECT_EQ(Surface().OrderUp(0), 1);
    EXPECT_EQ(Surface().OrderDown(2), 1);
    EXPECT_THAT(StoredOrders(), ElementsAre(2, 0, 1));

    Surface().DeleteDrumKit(1);
    // Without the piece of order 0, the remaining 2 and 1 move down to 1 and 0, which leaves no
    // gap.
    EXPECT_THAT(StoredOrders(), ElementsAre(1, 0));
    EXPECT_THAT(StoredIds(*Game().NowPreset()), ElementsAre("rock:snare", "rock:kick"));
    Surface().InitDefaultDrumKit(0, 0, {});
    Settle();
    EXPECT_EQ(Surface().drumKits.last()->order, 2);
    // Three pieces are left, so 2 is the last valid index.
    EXPECT_THROW(Surface().ResetDrumKit(3), std::out_of_range);
}

// All of this happens within one second of the wall clock.
TEST_F(PresetsOnSurface, EditsGoToThePresetThatWasLastMadeOrImported) {
    const PresetPtr pop = Game().NowPreset();
    const QStringList popIds = StoredIds(*pop);

    Surface().SaveDuplicatePreset("Copy");
    Surface().DeleteDrumKit(0);
    // Copying a preset by its key does not make the copy current, unlike the copy of the surface
    // above, so edits still go to "Copy".
    Surface().SaveDuplicatePreset("Aside", pop->key);
    EXPECT_EQ(Game().GetNowPresetName(), "Copy");
    EXPECT_THAT(Game().NowPreset()->Kits(), SizeIs(popIds.size() - 1));
    EXPECT_EQ(StoredIds(*Game().Presets().back()), popIds);

    Surface().NewPreset("Empty");
    EXPECT_EQ(Game().GetNowPresetName(), "Empty");
    EXPECT_THAT(LivePieceIds(), IsEmpty());

    Game().activePresets = {std::make_shared<PresetV2>(*pop, "Shared", false)};
    Game().activePresets[0]->key = "o7";
    Surface().LoadOnlinePreset(0);
    // A second import makes a preset of its own. The deletion below reaches only that one, and the
    // first, under "o7", keeps all its pieces.
    Surface().LoadOnlinePreset(0);
    Step(2);
    Surface().DeleteDrumKit(0);

    Launch();
    EXPECT_EQ(Game().GetNowPresetName(), "Shared");
    EXPECT_THAT(LivePieceIds(), SizeIs(popIds.size() - 1));
    EXPECT_EQ(StoredIds(*Game().FindPreset("o7")), popIds);
    EXPECT_EQ(StoredIds(*Game().FindPreset(pop->key)), popIds);
}

TEST_F(PresetsOnSurface, DeletingTheCurrentPresetLoadsTheNextUntilNoneIsLeft) {
    const QStringList popIds = LivePieceIds();
    OpenPresetOf(*this, trio);
    const QString deleted = Game().GetNowPresetKey();
    Surface().DeletePreset(deleted);
    Settle();
    EXPECT_EQ(LivePieceIds(), popIds);

    // The key is no longer known, so the surface is left empty while another preset is current.
    // Saving then must not empty that preset.
    Surface().LoadPreset(deleted);
    Surface().SaveUpdatePreset();
    EXPECT_EQ(StoredIds(*Game().NowPreset()), popIds) << "the empty surface is not this preset's";

    Surface().LoadPreset(Game().GetNowPresetKey());
    // Each deletion makes another preset current until there is none, which ends the loop.
    while (Game().NowPreset())
        Surface().DeletePreset(Game().GetNowPresetKey());
    Settle();
    EXPECT_THAT(LivePieceIds(), IsEmpty());
    // Without a current preset a recording does not begin.
    Surface().StartRecording();
    EXPECT_FALSE(Surface().IsRecording());

    // With none left, a copy of what the surface shows is a new preset.
    Surface().SaveDuplicatePreset("Of nothing");
    EXPECT_EQ(Game().GetNowPresetName(), "Of nothing");
    EXPECT_THAT(StoredIds(*Game().NowPreset()), IsEmpty());
}

} // namespace
