/*
 * Plays on the surface by simulated touches and checks what is heard, drawn, redrawn and
 * allocated, and how the two corner keys behave. Every test begins on the play screen with the pop
 * kit; those that need another arrangement load it with OpenPresetOf(). Sounds are examined either
 * by the name of the sample that a touch triggers or by the level and onsets of what was heard.
 * The corner keys are followed through DrumManager's signals and its recording state.
 */
#include "support/Play.h"
#include "platform/scene/CachedLayer.h"
#include "shell/CanvasManager.h"
#include "state/StaticData.h"
#include "support/AllocationCounter.h"
#include "support/Stock.h"

#include <QSignalSpy>
#include <QtMath>

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PlayJourney : public RigTest {
protected:
    void SetUp() override { LaunchToPlay(*this); }

    /// A point of a piece, by its distance from the centre and its angle on the piece's own axes.
    static QVector2D On(const QString& id, float distance = 0, float degrees = 0) {
        const DrumKit& piece = LivePiece(id);
        // The angle is added to the piece's rotation and the distance grows with its scale. On a
        // piece turned by 90 degrees with scale 2, distance 1 at 0 degrees lies at (0, 2) from the
        // centre.
        const float angle = qDegreesToRadians(degrees + piece.Angle());
        return piece.Position() + QVector2D(std::cos(angle), std::sin(angle)) * distance * piece.LocalScale();
    }
};

TEST_F(PlayJourney, EveryZoneOfThePopKitSounds) {
    ASSERT_THAT(LivePieceIds(), SizeIs(13));
    for (const DrumKit* piece : DrumManager::instance->drumKits) {
        // The ride gives B near its centre; its A lies further out and is tried after the loop.
        const char* sample = piece->type == DrumType::ride ? " B" : " A";
        EXPECT_EQ(SampleAt(*this, piece->Position() + QVector2D(0.1f, 0)), piece->drumKitId + sample);
    }
    EXPECT_EQ(SampleAt(*this, On("pop:ride", 1.5f, 200)), "pop:ride A");
    EXPECT_EQ(SampleAt(*this, LivePiece("pop:snare").imgAlt->Position()), "pop:snare B");
    // On the hi-hat the side decides: at the same distance, 0 degrees gives A and 200 degrees
    // gives B.
    EXPECT_EQ(SampleAt(*this, On("pop:hihat", 1, 0)), "pop:hihat A");
    EXPECT_EQ(SampleAt(*this, On("pop:hihat", 1, 200)), "pop:hihat B");
    EXPECT_EQ(SampleAt(*this, LivePiece("pop:hihat").imgAlt->Position()), "pop:hihat C");
    // A point that no piece covers triggers no sample.
    EXPECT_EQ(SampleAt(*this, {0, 4.8f}), "");
}

TEST_F(PlayJourney, FourFingersSoundTogetherAtOnce) {
    Touch({{0, On("pop:kick")}, {1, On("pop:snare")}, {2, On("pop:hihat", 1)}, {3, On("pop:crash_1")}});
    const Sound sound = Listen(0.2);
    // The first onset must come within 3 ms of the touches.
    EXPECT_LT(sound.Onsets().at(0), 0.003);
    for (const char* id : {"pop:kick", "pop:snare", "pop:hihat", "pop:crash_1"})
        EXPECT_GT(LevelHeard(sound, id), 0.4) << id;
    // The china was not touched. Its low level shows that 0.4 is not reached by a sample missing
    // from the mix.
    EXPECT_LT(LevelHeard(sound, "pop:china"), 0.15);
}

TEST_F(PlayJourney, AHandOnACymbalChokesThatOneOnly) {
    TapAt(On("pop:crash_1"));
    Wait(0.2);
    // The china's mute zone is touched while the crash rings, and the crash must go on sounding.
    TapAt(LivePiece("pop:china").imgMute->Position());
    EXPECT_GT(Listen(0.1).Slice(0.05, 0.1).Rms(), 0.005);
    EXPECT_GT(Get<Picture>("levelBar1").FillAmount(), 0.5f);

    TapAt(LivePiece("pop:crash_1").imgMute->Position());
    // The choke has 50 ms to take hold; after that the silence must be exact.
    EXPECT_EQ(Listen(0.1).Slice(0.05, 0.1).Peak(), 0);
}

TEST_F(PlayJourney, AHitShowsAndThenTheScreenRests) {
    GameControl::instance->SetStickEffect(true);
    TapAt(On("pop:snare"));
    EXPECT_THAT(FindAll("stick"), IsEmpty()) << "the setting is read when the play screen is entered";
    DrumManager::instance->SetModePlay();
    const QVector2D point = On("pop:tom_h");
    TapAt(point);
    // Looks in the middle of the effect, when the ring, the stick and the shrunken piece can all
    // be seen. A further 0.25 s later the stick and rings must be gone.
    Wait(0.06);

    EXPECT_THAT(FindAll("hitRing"), SizeIs(2));
    EXPECT_LT(LivePiece("pop:tom_h").image->scale(), 0.95);
    const QQuickItem& stick = *Get("stick").childItems().first();
    // Points are given as fractions of the stick's own box: the middle of its left edge is the tip
    // and lies on the touched point, the middle of its right edge lies at x = -4.
    EXPECT_LT(PointOf(stick, {0, 0.5}).distanceToPoint(point), 0.05f);
    EXPECT_NEAR(PointOf(stick, {1, 0.5}).x(), -4, 0.05f);
    EXPECT_LT(Get<Picture>("levelBar2").FillAmount(), Get<Picture>("levelBar1").FillAmount());

    Wait(0.25);
    EXPECT_THAT(FindAll("stick") + FindAll("hitRing"), IsEmpty());
    // The level only has to be back at its resting fill of 0.05 once the sample has played out.
    Wait(LivePiece("pop:tom_h").ClipLengthA());
    EXPECT_EQ(LivePiece("pop:tom_h").image->scale(), 1);
    EXPECT_EQ(Get<Picture>("levelBar1").FillAmount(), 0.05f);
}

TEST_F(PlayJourney, AHitOnAHundredPiecesRedrawsOnlyWhereThePieceIsAndThenNothing) {
    OpenPresetOf(*this, Stock::CrowdedKit(100));
    DrumManager::instance->SetModePlay();
    // The software renderer of the tests redraws only what changed by itself; the picture of the stage
    // is for a rasteriser, which draws the whole frame each time.
    CachedLayer& stage = Get<CachedLayer>();
    stage.SetCached(true);
    // Draws a frame with the cache switched on before the count is read, so that the first picture
    // is not put down to the hit.
    Step();
    Grab();
    const int pictures = stage.PicturesTaken();
    const QVector2D point = Stock::SnarePoint();
    // Relies on the crowded kit having a piece exactly at this point, since the result is
    // dereferenced at once.
    const DrumKit& snare = **std::ranges::find_if(
        DrumManager::instance->drumKits, [&](const DrumKit* piece) { return piece->Position() == point; });
    const QRectF standing = snare.image->mapRectToScene(snare.image->boundingRect());

    TapAt(point);
    Wait(0.06);
    Grab();
    EXPECT_LT(snare.image->scale(), 0.95);
    ASSERT_THAT(stage.FreshPlaces(), SizeIs(1));
    const QRectF place = stage.FreshPlaces().front();
    // The shrunken snare uncovers what lies around it, so the redrawn place must hold its full
    // outline. The area may exceed that by less than a tenth: for 100 by 100 pixels, it stays
    // below 11000.
    EXPECT_TRUE(place.contains(standing));
    EXPECT_LT(place.width() * place.height(), 1.1 * standing.width() * standing.height());

    Wait(0.5);
    Grab();
    EXPECT_EQ(snare.image->scale(), 1);
    EXPECT_THAT(stage.FreshPlaces(), IsEmpty());
    EXPECT_EQ(stage.PicturesTaken(), pictures) << "the snare came back to where the picture shows it";
}

TEST_F(PlayJourney, PressesAllocateNothingOnTheirWayToTheSound) {
    // Qt allocates to show a ring, which comes after the sound.
    GameControl::instance->SetTouchEffect(true);
    DrumManager::instance->SetModePlay();
    for (const DrumKit* piece : DrumManager::instance->drumKits) {
        // After its sound, the first press also has Qt schedule a repaint.
        Press(0, piece->Position());
        const AllocationCounter allocations;
        // Emits the signal directly while the finger is still down, so that only the app's
        // handlers are counted and not the simulated touch.
        for (int roll = 0; roll < 5; ++roll)
            emit Input::instance->pressed(0);
        EXPECT_EQ(allocations.Count(), 0) << qPrintable(piece->drumKitId);
        Release(0);
        Step();
    }
    EXPECT_THAT(FindAll("hitRing"), IsEmpty());
}

TEST_F(PlayJourney, TheCornerOpensTheMenuExceptWhileRecording) {
    const QSignalSpy menuWanted(DrumManager::instance, &DrumManager::menuWanted);
    const QSignalSpy recordingStopped(DrumManager::instance, &DrumManager::recordingStopped);
    // Remembered now because the key is gone while recording; the tap below goes to the place
    // where it was.
    const QVector2D menuKey = PointOf(Get("menuKey"));

    Tap("recordKey");
    EXPECT_EQ(Find("menuKey"), nullptr);
    TapAt(menuKey);
    Wait(1);
    EXPECT_EQ(Get<Label>("recordClock").Text(), "00:01");
    Tap("recordKey");
    EXPECT_EQ(Find("recordClock"), nullptr);
    EXPECT_THAT(menuWanted, IsEmpty());
    EXPECT_THAT(recordingStopped, IsEmpty()) << "it holds no touch";

    Tap("menuKey");
    EXPECT_THAT(menuWanted, SizeIs(1));
    DrumManager::instance->SetModeOther();
    // Outside play mode, a touch on a piece must stay silent.
    Press(0, On("pop:snare"));
    EXPECT_EQ(Listen(0.1).Peak(), 0);
}

TEST_F(PlayJourney, EveryPointOfACornerKeyIsTheKeyAndNeverThePieceBeneath) {
    // A big crash under both keys, reaching well below them.
    PresetKitV2 crash = KitAt("pop:crash_1", {1.6f - StaticData::maxWorldX, StaticData::maxWorldY - 0.8f});
    crash.scale = 2;
    OpenPresetOf(*this, {crash});
    const QSignalSpy menuWanted(DrumManager::instance, &DrumManager::menuWanted);
    const auto justInside = [this](const QString& key) {
        // A pixel within the drawn edges.
        const QQuickItem& face = Get(key);
        // One pixel as a fraction of the face: on a key 100 pixels wide this is 0.01, so the
        // points lie at 0.01 and 0.99. Only the lower and right edges are tried, the ones that
        // face the playing surface.
        const QPointF inset(1 / face.width(), 1 / face.height());
        std::vector<QVector2D> points;
        for (const QPointF fraction : {QPointF(inset.x(), 1 - inset.y()), QPointF(0.5, 1 - inset.y()),
                                       QPointF(1 - inset.x(), 1 - inset.y()), QPointF(1 - inset.x(), 0.5)})
            points.push_back(PointOf(face, fraction));
        return points;
    };

    for (const QVector2D point : justInside("menuKey")) {
        const qsizetype before = menuWanted.size();
        Press(0, point);
        EXPECT_EQ(Listen(0.1).Peak(), 0) << testing::PrintToString(point);
        Release(0);
        Settle();
        // Closes the menu again, so that the next point is pressed on the play screen.
        if (menuWanted.size() > before)
            Back();
    }
    EXPECT_THAT(menuWanted, SizeIs(4));

    for (const QVector2D point : justInside("recordKey")) {
        // Each press flips the recording state, so the four points start and stop it twice and
        // leave it off for the check below the key.
        const bool wasRecording = DrumManager::instance->IsRecording();
        Press(0, point);
        EXPECT_EQ(Listen(0.1).Peak(), 0) << testing::PrintToString(point);
        Release(0);
        EXPECT_NE(DrumManager::instance->IsRecording(), wasRecording) << testing::PrintToString(point);
    }
    EXPECT_EQ(SampleAt(*this, PointOf(Get("recordKey"), {0.5, 1.3})), "pop:crash_1 A")
        << "just below the key";
}

TEST_F(PlayJourney, TheCornerKeysAreDrawnDownToTheEndOfTheirZonesAndNoFurther) {
    // With no pieces on the surface, the two grabs differ only where the keys are drawn.
    OpenPresetOf(*this, {});
    const QImage withKeys = Grab();
    for (const char* key : {"menuKey", "recordKey"})
        Get(key).setVisible(false);
    const QImage without = Grab();

    // The height of the window spans twice maxWorldY. At 100 pixels per unit the zones would end
    // at row 70, the menu key at column 110 and the record key at column 210.
    const double pixelsPerUnit = withKeys.height() / (2 * StaticData::maxWorldY);
    const int zoneEnd = qRound(0.7 * pixelsPerUnit);
    const int menuEnd = qRound(1.1 * pixelsPerUnit);
    const int recordEnd = qRound(2.1 * pixelsPerUnit);
    const auto differs = [&](int left, int right, int top, int bottom) {
        // Right and bottom are exclusive here, while a QRect made from two corners includes both,
        // hence the minus one. With zoneEnd at 70, the lower edge is looked for in rows 67 and 68.
        const QRect area(QPoint(left, top), QPoint(right - 1, bottom - 1));
        return withKeys.copy(area) != without.copy(area);
    };
    EXPECT_FALSE(differs(0, recordEnd, zoneEnd + 1, zoneEnd + 40)) << "below the zones";
    EXPECT_FALSE(differs(recordEnd + 1, recordEnd + 40, 0, zoneEnd)) << "beside them";
    EXPECT_TRUE(differs(0, menuEnd, zoneEnd - 3, zoneEnd - 1)) << "the menu key's lower edge";
    EXPECT_TRUE(differs(menuEnd, recordEnd, zoneEnd - 3, zoneEnd - 1)) << "the record key's";
}

TEST_F(PlayJourney, TheMenuKeyStaysAwayWhileRecordingHoweverThePlayScreenIsReached) {
    const QSignalSpy menuWanted(DrumManager::instance, &DrumManager::menuWanted);
    // Each way leaves the play screen and must end on it, since the next one sets out from there.
    // One recording runs through all three.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"back and forth", [this] { Back(), Back(); }},
        {"the edit bar", [this] { Back(), Tap("editPlay"); }},
        {"the mixer", [this] { Back(), Tap("editMixer"), Back(), Back(); }},
    };
    Tap("recordKey");
    for (const auto& [way, go] : ways) {
        SCOPED_TRACE(way);
        go();
        EXPECT_EQ(CanvasManager::instance->NowCanvas(), CanvasManager::ECanvas::play);
        EXPECT_EQ(Find("menuKey"), nullptr);
    }
    EXPECT_TRUE(DrumManager::instance->IsRecording());
    // Ends the recording, which has to bring the menu key back for the next tap.
    Tap("recordKey");
    Tap("menuKey");
    EXPECT_THAT(menuWanted, SizeIs(1));
}

} // namespace
