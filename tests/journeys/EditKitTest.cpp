/*
 * Edits kits through the real editor with fingers and with a mouse, then checks the pieces on the
 * surface, the stored kit and the sound after a restart. New pieces are created asynchronously, so
 * a test calls Settle before it relies on one, and `schedule` sets when and in which order they
 * arrive. The main journey runs under two such schedules and compares what it hears with the
 * sample files, resampled here to the expected pitch.
 */
#include "engine/LivePieces.h"
#include "platform/storage/Files.h"
#include "shell/language/MultiLanguage.h"
#include "support/EditorRig.h"

#include <cmath>

namespace {

using Order = Templates::Schedule::Order;
using testing::UnorderedElementsAreArray;

Sound Sample(const QString& drumKitId, int sound = 0) {
    return Sound::Read(Files::AssetPath(PieceAssets::Of(drumKitId).audioPath[sound]));
}

/// The first half second of `sound`, as a tape would play it at that speed.
Sound AtRate(const Sound& sound, double rate) {
    Sound played;
    // `at` is a position in frames and grows by the rate, so 1.41 reads the sound faster and
    // higher. The bound on at + 1 keeps the next frame, read below, inside the sound.
    for (double at = 0; played.Seconds() < 0.5 && at + 1 < sound.FrameCount(); at += rate) {
        const auto frame = static_cast<std::size_t>(at);
        // Left and right alternate, so frame n is at 2n and 2n + 1 and the next frame two values
        // on. At 1.5, values 2 and 3 are mixed half and half with 4 and 5.
        for (const std::size_t value : {2 * frame, 2 * frame + 1}) {
            const auto share = static_cast<float>(at - std::floor(at));
            played.values.push_back(std::lerp(sound.values[value], sound.values[value + 2], share));
        }
    }
    return played;
}

class EditKitTest : public EditorRig, public testing::WithParamInterface<Templates::Schedule> {
protected:
    Sound Strike(QVector2D point) {
        Press(0, point);
        Sound heard = Listen(0.5);
        Release(0);
        return heard;
    }

    /// The finger stays down on the new piece.
    DrumKit& DragOut(const QString& drumKitId, QVector2D to) {
        const QVector2D item = PointOf(Get("palette " + drumKitId));
        const QVector2D belowPalette(item.x(), 1.5f);
        Press(0, item);
        Slide(0, belowPalette);
        // The piece has to arrive before its position can be read below.
        Settle();
        DrumKit& piece = LivePiece(drumKitId);
        // The piece need not be centred under the finger, so the finger moves by what the piece
        // still lacks. With the finger at (0, 1.5), the piece at (0, 2) and a target of (2, 0), it
        // goes to (2, -0.5).
        Slide(0, belowPalette + to - piece.Position());
        return piece;
    }
};

TEST_P(EditKitTest, AKitThatWasEditedAndMixedStandsAndSoundsTheSameAfterARestart) {
    schedule = GetParam();
    LaunchWith({KitAt("pop:kick", {-5, -2}), KitAt("pop:ride", {-5.5f, 1})});
    // Compared again at the end. One piece is deleted and one added, so a different count would
    // mean an instance left behind or lost.
    const int instances = Templates::instance->LiveCount();
    Back();

    Tap("editPieces");
    Tap("paletteSets");
    Tap("set Jazz");
    const QVector2D item = PointOf(Get("palette jazz:snare"));
    Press(0, item);
    Release(0);
    EXPECT_GT(Listen(0.5).Likeness(Sample("jazz:snare").Slice(0, 0.5)), 0.98);

    DrumKit& snare = DragOut("jazz:snare", {2, 0});
    Release(0);
    EXPECT_FALSE(Find<DrumKitMenu>());
    EXPECT_LT(snare.Position().distanceToPoint({2, 0}), 0.03);
    EXPECT_EQ(Get<DrumKitUI>().Position(), snare.Position());
    EXPECT_THAT(StoredKit(), UnorderedElementsAreArray(LiveKit()));

    const auto pinchAndTurn = [&] {
        Press(0, {2.5f, 0});
        Press(1, {1.5f, 0});
        // The fingers go from 1 apart to 1.2 apart and from side by side to one above the other,
        // which gives the scale of 1.2 and the quarter turn. Their midpoint stays at (2, 0), and
        // so does the snare.
        Touch({{0, {2, 0.6f}}, {1, {2, -0.6f}}});
        Release(1);
        Release(0);
        EXPECT_NEAR(snare.LocalScale(), 1.2, 0.03);
        EXPECT_NEAR(snare.Angle(), 90, 1.5);
    };
    pinchAndTurn();
    Tap("infoReset");
    Tap("yes");
    EXPECT_EQ(snare.LocalScale(), 1);
    EXPECT_EQ(snare.Angle(), 0);
    // Repeated after the reset, because the rest of the test needs the snare scaled and turned. It
    // also shows that a reset piece can be edited again from 1 and 0.
    pinchAndTurn();
    Settle();

    PickMarker("infoAlt", 1);
    EXPECT_FALSE(Find("infoMute"));
    // The kick, the ride and the snare have the orders 0, 1 and 2. One step down swaps the snare
    // with the ride.
    Tap("infoOrderDown");
    EXPECT_EQ(Get<Label>("infoOrder").Text(), "1");
    EXPECT_EQ(LivePiece("pop:ride").order, 2);

    Select(LivePiece("pop:kick"));
    Tap("infoDelete");
    Tap("yes");
    Select(LivePiece("pop:ride"));
    PickMarker("infoMute", 3);

    Tap("editMixer");
    QQuickItem& strip = Get("strip jazz:snare");
    MoveFader(strip, 0.5f);
    TurnKnob(strip, "pitchKnob", 225);
    TurnKnob(strip, "panKnob", 180);
    Tap(Get("stripPlay", &strip));
    Tap("back");
    Tap("editPlay");
    EXPECT_EQ(Canvases().NowCanvas(), Canvas::play);
    EXPECT_EQ(Templates::instance->LiveCount(), instances);

    // Copied by value, since the restart replaces the live pieces.
    const std::vector<PresetKitV2> edited = LiveKit();
    ASSERT_EQ(edited.size(), 2U);
    Launch();
    EXPECT_THAT(LiveKit(), UnorderedElementsAreArray(edited));

    // The first hit of a run has neither of the small variations of rate and level. The pitch is half an
    // octave up.
    const double rate = std::exp2(LivePiece("jazz:snare").pitch);
    EXPECT_NEAR(rate, std::sqrt(2), 0.01);
    const Sound expected = AtRate(Sample("jazz:snare"), rate);
    const Sound heard = Strike({2, 0});
    using enum Sound::Channel;
    EXPECT_NEAR(heard.Peak(right) / expected.Peak(right), 0.5, 0.05);
    // The fader halves both sides, and the pan to the right leaves the left one 0.6 of that.
    EXPECT_NEAR(heard.Peak(left) / expected.Peak(left), 0.5 * 0.6, 0.03);
    EXPECT_GT(heard.Likeness(expected), 0.9);

    // The snare's x axis now points up.
    Launch();
    // 1.45 along the snare's own x axis, times its scale of 1.2, is 1.74 above its centre. That is
    // on the rim, which plays the second sample.
    EXPECT_GT(Strike({2, 1.45f * 1.2f}).Likeness(AtRate(Sample("jazz:snare", 1), rate)), 0.9);
    Wait(2);
    // The ride must still be ringing after 0.4 seconds, or the silence checked next would prove
    // nothing.
    EXPECT_GT(Strike({-7, 1}).Slice(0.4, 0.5).Rms(), 0.001);
    Strike({-5.5f, 2.7f});
    EXPECT_EQ(Listen(0.1).Peak(), 0) << "the ride is choked";
}

// The same journey with pieces that arrive promptly and with pieces that arrive late and in
// reverse, since neither may change the saved kit.
INSTANTIATE_TEST_SUITE_P(Completions, EditKitTest,
                         testing::Values(Templates::Schedule{}, Templates::Schedule{Order::reversed, 20}),
                         [](const auto& test) { return test.index == 0 ? "Prompt" : "LateAndReversed"; });

TEST_F(EditorRig, AFullKitSaysSoWhenAPieceIsDraggedOutAndThePaletteGoesBack) {
    // Narrow enough for the palette to scroll.
    LaunchWith(std::vector(LivePieces::capacity, KitAt("pop:splash", {})), {960, 720});
    Back();
    Tap("editPieces");
    const auto& hint = Get<Label>("paletteHint");
    const auto& strip = Get<ScrollView>("paletteStrip");
    const QString info = hint.Text();
    const QVector2D item = PointOf(Get("palette pop:tom_h"));
    Press(0, item);
    Slide(0, {item.x() - 2, item.y()});
    const QVector2D scrolled = strip.NormalizedPosition();
    // Without a scrolled strip, the check that it goes back to 0 would pass by itself.
    ASSERT_GT(scrolled.x(), 0);
    Slide(0, {item.x() - 2, 0});
    Slide(0, {-3, -1});
    Release(0);
    Settle();
    EXPECT_EQ(DrumManager::instance->drumKits.size(), LivePieces::capacity);
    EXPECT_EQ(hint.Text(), MultiLanguage::instance->Language().edit_kit_full);
    EXPECT_EQ(strip.NormalizedPosition().x(), 0) << "the palette stands where the press found it";

    // The message about the full kit is temporary, and the usual hint returns in its place.
    Wait(5);
    EXPECT_EQ(hint.Text(), info);
    EXPECT_EQ(StoredKit().size(), LivePieces::capacity);
}

TEST_F(EditorRig, PiecesDroppedBeforeTheFirstHasArrivedStackInTheOrderOfTheirDrops) {
    // Long enough for three drags; the first piece arrives first.
    schedule = {Order::asRequested, 90};
    LaunchWith({KitAt("pop:kick", {3, -2})});
    Back();
    Tap("editPieces");
    const QStringList drops{"pop:tom_h", "pop:tom_m", "pop:tom_l"};
    for (const QString& id : drops) {
        const QVector2D item = PointOf(Get("palette " + id));
        Press(0, item);
        Slide(0, {item.x(), 0});
        Release(0);
    }
    // Proves that no piece has arrived yet. Their orders then have to come from the drops, not
    // from what was on the surface at the time.
    ASSERT_THAT(LivePieceIds(), testing::ElementsAre("pop:kick"));
    Settle();

    ASSERT_THAT(LivePieceIds(), testing::ElementsAre("pop:kick", "pop:tom_h", "pop:tom_m", "pop:tom_l"));
    std::vector<int> orders;
    for (const DrumKit* piece : DrumManager::instance->drumKits)
        orders.push_back(piece->order);
    EXPECT_THAT(orders, testing::ElementsAre(0, 1, 2, 3));

    // Neighbours overlap; the one dropped later is on top.
    Back();
    const auto between = [](const QString& a, const QString& b) {
        return (LivePiece(a).Position() + LivePiece(b).Position()) / 2;
    };
    EXPECT_EQ(SampleAt(*this, between("pop:tom_h", "pop:tom_m")), "pop:tom_m A");
    EXPECT_EQ(SampleAt(*this, between("pop:tom_m", "pop:tom_l")), "pop:tom_l A");
}

TEST_F(EditorRig, AMouseAddsAPieceAndWithCtrlScalesAndTurnsIt) {
    LaunchWith({});
    Back();
    const auto click = [this](const QString& name) {
        const QVector2D point = PointOf(Get(name));
        MousePress(point);
        MouseRelease(point);
        Settle();
    };
    click("editPieces");
    const QVector2D item = PointOf(Get("palette pop:tom_h"));
    MousePress(item);
    MouseMove({item.x(), 1});
    Settle();
    MouseMove({-2, 0});
    MouseRelease({-2, 0});
    const DrumKit& tom = LivePiece("pop:tom_h");
    EXPECT_LT(tom.Position().distanceToPoint({-2, 0}), 0.03);

    MouseMove({-1, 0}, Qt::ControlModifier);
    MousePress({-1, 0}, Qt::ControlModifier);
    // The pointer goes from 1 to the right of the tom's centre to 1.5 above it, so the scale
    // becomes 1.5 and the angle 90.
    MouseMove({-2, 1.5f}, Qt::ControlModifier);
    MouseRelease({-2, 1.5f}, Qt::ControlModifier);
    EXPECT_NEAR(tom.LocalScale(), 1.5, 0.03);
    EXPECT_NEAR(tom.Angle(), 90, 1.5);

    // A drag that begins on the anchor itself scales gently.
    MouseMove({-2, 0});
    MousePress({-2, 0}, Qt::ControlModifier);
    // The distance from the anchor starts at zero, and a plain ratio of distances would have no
    // finite value. Here 0.4 to the left takes the scale from 1.5 to 1.2, a factor of 0.8.
    MouseMove({-2.4f, 0}, Qt::ControlModifier);
    MouseRelease({-2.4f, 0}, Qt::ControlModifier);
    Settle();
    EXPECT_NEAR(tom.LocalScale(), 1.2, 0.03);
    EXPECT_EQ(StoredKit(), LiveKit());
}

} // namespace
