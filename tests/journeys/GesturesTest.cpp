/*
 * Moves, scales and turns a snare with touches and with the mouse's Ctrl drag, and checks its
 * limits, what each press may take hold of, and that the result reaches the player file. SetUp
 * leaves one snare at the centre in edit mode. Saved reads the file by launching again, so it ends
 * the running session: edit mode has to be set anew after it, and a piece looked up before it is
 * no longer the live one.
 */
#include "engine/DrumKitUI.h"
#include "state/StaticData.h"
#include "support/Play.h"

#include <QSignalSpy>

namespace {

using testing::SizeIs;

/// Positions are those of the screen's pixels.
constexpr float pixel = 0.03f;

class GesturesJourney : public RigTest {
protected:
    void SetUp() override {
        LaunchToPlay(*this);
        OpenPresetOf(*this, {KitAt("rock:snare", {0, 0})});
        DrumManager::instance->SetModeEdit();
    }

    /// The snare as the player file holds it.
    PresetKitV2 Saved() {
        Launch();
        return *GameControl::instance->NowPreset()->Kits().at(0);
    }

    static float DistanceFrom(QVector2D point) {
        return LivePiece("rock:snare").Position().distanceToPoint(point);
    }

    /// The mouse's stand-in for a pinch on the snare: a Ctrl drag sideways from its centre, which parts
    /// the two fingers by twice as much.
    void Pinch(float by) {
        const QVector2D centre = LivePiece("rock:snare").Position();
        MouseMove(centre);
        MousePress(centre, Qt::ControlModifier);
        MouseMove(centre + QVector2D(by, 0), Qt::ControlModifier);
        MouseRelease(centre + QVector2D(by, 0), Qt::ControlModifier);
    }

    /// The snare, as it stands, comes back after a restart, a tap there selects it, and the edit keeps it.
    void ExpectKeptAndTouchable(QVector2D tapAt) {
        // Copied before Saved relaunches, so that there is something to compare with.
        const PresetKitV2 shown = LivePiece("rock:snare").GetPresetKit();
        const PresetKitV2 saved = Saved();
        EXPECT_EQ(saved, shown);
        EXPECT_TRUE(std::isfinite(saved.scale));
        DrumManager::instance->SetModeEdit();
        // The spy is made after the relaunch, on the manager that will send the signal.
        const QSignalSpy selected(DrumManager::instance, &DrumManager::pieceSelected);
        TapAt(tapAt);
        EXPECT_THAT(selected, SizeIs(1));
        // A tap that selects the piece must not change it, not even by a rounding of its position
        // or scale.
        EXPECT_EQ(Saved(), shown);
    }
};

TEST_F(GesturesJourney, APieceGrownWithoutEndStopsAtTheCanvasWidthAndIsKept) {
    const DrumKit& snare = LivePiece("rock:snare");
    // The growth of one pinch multiplies that of the last, so without a limit the scale would run
    // away. It stops where the snare's radius equals the canvas's half width.
    for (int pinch = 0; pinch < 30; ++pinch)
        Pinch(6);
    EXPECT_FLOAT_EQ(snare.Scale(), snare.LargestScale());
    EXPECT_FLOAT_EQ(snare.Scale() * PieceAssets::Of("rock:snare").shape.radius, StaticData::maxWorldX);
    ExpectKeptAndTouchable({1, 1});
}

TEST_F(GesturesJourney, APieceShrunkWithoutEndStaysAFingertipWideAndIsKept) {
    const DrumKit& snare = LivePiece("rock:snare");
    for (int pinch = 0; pinch < 3; ++pinch)
        Pinch(-1.9f);
    EXPECT_FLOAT_EQ(snare.Scale(), snare.SmallestScale());
    // However often it is pinched, the radius stays at 0.5 or more, which leaves enough to touch
    // and enlarge again.
    EXPECT_GE(snare.Scale() * PieceAssets::Of("rock:snare").shape.radius, 0.5f);
    ExpectKeptAndTouchable({0.3f, 0.2f});
}

TEST_F(GesturesJourney, APieceDraggedPastTheEdgeStopsWithItsCentreOnTheCanvasAndIsKept) {
    Drag({0.5f, 0}, {20, -12});
    // The drag asks for 19.5 to the right and 12 down. The two axes are held separately, so the
    // centre ends in the corner.
    EXPECT_LT(DistanceFrom({StaticData::maxWorldX, -StaticData::maxWorldY}), pixel);
    // Half a unit in from the corner is on the canvas and still on the snare.
    ExpectKeptAndTouchable({StaticData::maxWorldX - 0.5f, -StaticData::maxWorldY + 0.5f});
}

TEST_F(GesturesJourney, ADragAndAPinchEndUpInThePlayerFile) {
    const QSignalSpy selected(DrumManager::instance, &DrumManager::pieceSelected);
    const QSignalSpy moved(DrumManager::instance, &DrumManager::heldPieceMoved);
    Drag({0.5f, 0}, {2.5f, -1});
    EXPECT_THAT(selected, SizeIs(1));
    EXPECT_EQ(moved.last().at(0).value<QVector2D>(), LivePiece("rock:snare").Position());
    // A press in edit mode selects the piece and must not sound it.
    EXPECT_EQ(Listen(0.05).Peak(), 0);

    // The fingers part to three times their distance and turn by a quarter. The second lifts first, while
    // the first is far from where the piece used to end.
    Touch({{0, {1, -1}}, {1, {3, -1}}});
    Touch({{0, {1, -2}}, {1, {3, 0}}});
    // The fingers started 2 apart and are now 6 apart, with their midpoint at (2, -1) throughout.
    // The step between them makes the turn go through 45 degrees on its way to 90.
    Touch({{0, {2, -4}}, {1, {2, 2}}});
    Release(1);
    Release(0);
    DrumManager::instance->SetModePlay();
    // This is 4.5 to the left of the snare's centre, which the piece reaches only at its new size.
    EXPECT_EQ(SampleAt(*this, {-2.5f, -1}), "rock:snare A");

    const PresetKitV2 saved = Saved();
    EXPECT_NEAR(saved.posX, 2, pixel);
    EXPECT_NEAR(saved.posY, -1, pixel);
    EXPECT_NEAR(saved.scale, 3, pixel);
    EXPECT_NEAR(saved.rotate, 90, 1);
}

TEST_F(GesturesJourney, AFirstFingerThatLandsSecondPicksAtTheMidpointWithoutAJump) {
    // These two fingers have their midpoint at (-1.5, -2.5), off the snare, so they take hold of
    // nothing.
    Press(0, {-6, -3});
    Press(1, {3, -2});
    Release(0);
    Move(1, {3, 0});
    // Now the midpoint is (0, 0), on the snare. The next move takes it to -0.1 and the distance
    // from 6 to 6.2, hence a scale of 1.03.
    Press(0, {-3, 0});
    Move(0, {-3.2f, 0});
    EXPECT_LT(DistanceFrom({-0.1f, 0}), pixel);
    EXPECT_NEAR(LivePiece("rock:snare").LocalScale(), 1.03, 0.01);
}

TEST_F(GesturesJourney, FingersThatMeetLeaveTheScaleAlone) {
    Touch({{0, {-1, 0}}, {1, {1, 0}}});
    // The distance is zero here, and a ratio taken from it would leave the scale at zero or
    // infinite.
    Touch({{0, {0, 0}}, {1, {0, 0}}});
    Touch({{0, {-1, 0}}, {1, {1, 0}}});
    EXPECT_EQ(LivePiece("rock:snare").LocalScale(), 1);
}

TEST_F(GesturesJourney, OnlyAPressOnThePieceItselfMovesIt) {
    const QSignalSpy cleared(DrumManager::instance, &DrumManager::selectionCleared);
    Drag({-4, -3}, {0, 0});
    EXPECT_THAT(cleared, SizeIs(1));

    // After a pinch whose first finger lifted first, the piece is selected but not held.
    Touch({{0, {-1, 0}}, {1, {1, 0}}});
    Release(0);
    Release(1);
    // The button lies over the snare and takes the press, so the drag that follows neither moves
    // the piece nor clears the selection.
    LoadLayout("UiButton { anchors.centerIn: parent }");
    Drag({0, 0}, {3, -3});
    EXPECT_THAT(cleared, SizeIs(1));
    EXPECT_EQ(DistanceFrom({0, 0}), 0);
}

TEST_F(GesturesJourney, APieceFromAPaletteFollowsTheFingerFromItsArrival) {
    LoadLayout("UiButton { anchors.centerIn: parent }");
    // The press lands on the button, as it would on a palette's item, so the finger is already
    // down when the new piece appears under it.
    Press(0, {0, 0});
    Slide(0, {-3, -2});
    DrumManager::instance->InitDefaultDrumKit(0, 0, {-3, -2});
    Step();
    Slide(0, {-4, -3});
    Release(0);

    Launch();
    ASSERT_THAT(LivePieceIds(), SizeIs(2));
    EXPECT_LT(DrumManager::instance->drumKits[1]->Position().distanceToPoint({-4, -3}), pixel);
}

TEST_F(GesturesJourney, LeavingEditModeInADragKeepsItAndLetsGo) {
    Press(0, {0, 0});
    Slide(0, {4, 0});
    // The mode changes with the finger still down. The drag has to be stored at this point, since
    // the release comes too late for it.
    DrumManager::instance->SetModePlay();
    Release(0);
    EXPECT_EQ(SampleAt(*this, {4, 0}), "rock:snare A");
    DrumManager::instance->SetModeEdit();
    // If the piece were still held, this move would carry it along.
    MouseMove({-3, -3});
    EXPECT_LT(DistanceFrom({4, 0}), pixel);
    EXPECT_NEAR(Saved().posX, 4, pixel);
}

TEST_F(GesturesJourney, TheRingLandsOnThePiecesEdge) {
    auto* ring = qobject_cast<DrumKitUI*>(
        Templates::instance->InstantiateNow({DrumKitUI::layoutName}, DrumManager::instance));
    ring->Init();
    ring->Show({1, 2}, LivePiece("rock:snare").SpriteRect());
    const QQuickItem& picture = *ring->childItems().first();
    // How far the ring's line lies from the middle, as a share of the picture's width. Added to
    // 0.5, it gives the line's rightmost point.
    const double lineFromCentre = Sprites::selectionRadius / Sprites::selection.size.width();
    // The snare's radius is 1.75 and the ring is centred at (1, 2), so its line must cross (2.75,
    // 2).
    EXPECT_LT(PointOf(picture, {0.5 + lineFromCentre, 0.5}).distanceToPoint({2.75f, 2}), pixel);
}

} // namespace
