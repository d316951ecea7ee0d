/*
 * Takes are tapped in or built by hand, and their stored stroke times are checked against the taps
 * or against the sound of a replay. A finished take goes from the surface's recordData into
 * GameControl's list, and ShowStoredRecording puts the first of that list back on the surface for
 * RecordPlayStart. Both managers are global instances, so a kit must be opened before a recording
 * is built from it, and the recording shown before it is started.
 */
#include "platform/audio/Mixer.h"
#include "platform/storage/Files.h"
#include "support/Play.h"

#include <QSignalSpy>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::SizeIs;

class RecordAndReplayJourney : public RigTest {
protected:
    /// A replayed hit begins at its stored time, to the frame.
    static QString SampleHeardAt(const Sound& sound, double start) {
        // The stored time is tried first, then one frame earlier and one later, as turning seconds
        // into a frame number may land on a neighbour. An empty result means that none of the
        // three gave a sample.
        for (const int shift : {0, -1, 1}) {
            if (QString heard = SampleHeard(sound.Slice(start + shift / 44100.0, start + 0.05));
                !heard.isEmpty())
                return heard;
        }
        return {};
    }

    // At least one recording must be stored, as at(0) has no fallback. recordData is set before
    // RecordPlayShow, which is given no recording of its own.
    static void ShowStoredRecording() {
        DrumManager::instance->SetModeOther();
        DrumManager::instance->recordData = GameControl::instance->recordData.drumRecordData.at(0);
        DrumManager::instance->RecordPlayShow();
    }
};

TEST_F(RecordAndReplayJourney, ATakeSoundsTheSameOnAnotherScreenWithAnotherKit) {
    LaunchToPlay(*this, ultraWide);
    // The test takes the place of the panel that would ask whether to keep the take.
    QObject::disconnect(DrumManager::instance, &DrumManager::recordingStopped, nullptr, nullptr);
    // The spy comes after the disconnect, which drops every receiver of the signal and would cut
    // off the spy too.
    const QSignalSpy stopped(DrumManager::instance, &DrumManager::recordingStopped);
    const QStringList played = LivePieceIds();
    TapAt(PointOf(Get("recordKey")));
    Wait(0.25);
    // The middle tap meets no piece: of three taps, two are heard below, and the snare is the
    // second stored stroke. The waits alone put the snare at 0.25 + 2 * 0.5 = 1.25 s and the end
    // at 1.75 s; the expected times lie slightly later.
    for (const QVector2D point : {LivePiece("pop:hihat").imgAlt->Position(), QVector2D(0, 4.8f),
                                  LivePiece("pop:snare").imgAlt->Position()}) {
        TapAt(point);
        Wait(0.5);
    }
    TapAt(PointOf(Get("recordKey")));
    ASSERT_THAT(stopped, SizeIs(1));
    DrumManager::instance->StopRecordingSaveData();
    // The live kit loses its snare and then gives way to a jazz ride, so the replay can find its
    // pieces only in the recording.
    DrumManager::instance->DeleteDrumKit(static_cast<int>(played.indexOf("pop:snare")));
    OpenPresetOf(*this, {KitAt("jazz:ride", {})});

    LaunchToPlay(*this, {1024, 768});
    ShowStoredRecording();
    Settle();
    DrumManager& surface = *DrumManager::instance;
    EXPECT_EQ(LivePieceIds(), played);
    EXPECT_NEAR(surface.recordData->time, 1.78, 0.02);
    int updates = 0;
    int ends = 0;
    surface.RecordPlayUpdateMedia = [&updates] { ++updates; };
    surface.RecordPlayMediaStop = [&ends] { ++ends; };
    surface.RecordPlayStart();

    const Sound sound = Listen(1.5);
    const std::vector<double> onsets = sound.Onsets(0.03f, 0.2);
    ASSERT_THAT(onsets, ElementsAre(DoubleNear(0.258, 0.012), DoubleNear(1.275, 0.012)));
    const std::vector<float>& times = surface.recordData->touchTime;
    EXPECT_EQ(SampleHeardAt(sound, times.at(0)), "pop:hihat C");
    EXPECT_EQ(SampleHeardAt(sound, times.at(1)), "pop:snare B");
    EXPECT_NEAR(updates, 32, 1);
    // The replay ends within the 1.5 s listened to, though the take's time is about 1.78 s: it
    // does not wait out the silence after the last stroke.
    EXPECT_EQ(ends, 1);

    // This save happens while the recording's pieces are still on the surface, and must not write
    // them into the jazz preset.
    surface.SaveUpdatePreset();
    surface.RecordPlayHide();
    Settle();
    EXPECT_THAT(LivePieceIds(), ElementsAre("jazz:ride")) << "the replay's pieces belong to no preset";
}

TEST_F(RecordAndReplayJourney, ATakeStoresEachStrokeAtTheTimeOfItsEventNotOfItsFrame) {
    LaunchToPlay(*this);
    QObject::disconnect(DrumManager::instance, &DrumManager::recordingStopped, nullptr, nullptr);
    TapAt(PointOf(Get("recordKey")));
    // Strokes off the grid of the frames, which the app takes at the frame after each.
    constexpr double interval = 0.2537;
    const double first = GameClock::Now() + 0.1;
    for (int stroke = 0; stroke < 8; ++stroke) {
        const double made = first + stroke * interval;
        while (GameClock::Now() < made)
            Step();
        // The loop stops at the first frame at or after the stroke's moment. The overshoot becomes
        // the event's age, so a stroke due at 2.000 s and tapped at 2.009 s has an age of 0.009 s.
        eventAge = GameClock::Now() - made;
        TapAt(LivePiece("pop:snare").Position());
    }
    eventAge = 0;
    TapAt(PointOf(Get("recordKey")));

    const std::vector<float>& times = DrumManager::instance->recordData->touchTime;
    ASSERT_THAT(times, SizeIs(8));
    // Times are compared with the first stroke's, so a constant delay does not matter. The last is
    // due 7 * 0.2537 = 1.7759 s after it.
    for (int stroke = 1; stroke < 8; ++stroke)
        EXPECT_NEAR(times[stroke] - times[0], stroke * interval, 0.0015) << stroke;
}

// The kick sounds on the left alone and the snare on the right, so that each stroke's start shows.
TEST_F(RecordAndReplayJourney, EveryStrokeOfAReplaySoundsAtItsStoredTimeToTheFrame) {
    LaunchToPlay(*this);
    PresetKitV2 kick = KitAt("pop:kick", {-4, 0});
    kick.pan = -1;
    PresetKitV2 snare = KitAt("pop:snare", {4, 0});
    snare.pan = 1;
    OpenPresetOf(*this, {kick, snare});
    // Two strokes 4 ms apart, within one frame, and others off the frames' grid.
    const std::vector<std::pair<const char*, float>> strokes{
        {"pop:kick", 0.1003f}, {"pop:snare", 0.1043f}, {"pop:snare", 0.7817f}, {"pop:kick", 0.8861f}};
    const auto stored = std::make_shared<DrumRecordDataV2>(*GameControl::instance->NowPreset());
    for (const auto& [id, time] : strokes) {
        const QVector2D point = LivePiece(id).Position() + QVector2D(0.1f, 0);
        stored->AddTouch(point.x(), point.y(), time);
    }
    stored->SetTime(1);
    GameControl::instance->recordData.AddDrumRecordData(stored);
    ShowStoredRecording();
    Settle();
    DrumManager::instance->RecordPlayStart();
    const Sound heard = Listen(1.2);

    for (const auto& [id, time] : strokes) {
        const int side = QString(id) == "pop:kick" ? 0 : 1;
        // The sample's own first frames may be silent.
        const Sound sample =
            Sound::Read(Files::AssetPath(QString(id).mid(4).prepend("sounds/pop/") + "_A.wav"));
        // Values alternate left and right, hence 2 * frame + side. If nothing reaches the
        // threshold, the result is the frame count, which fails the check below.
        const auto firstSound = [side](const Sound& sound, int from) {
            int frame = from;
            while (frame < sound.FrameCount() && std::abs(sound.values[2 * frame + side]) < 1e-3f)
                ++frame;
            return frame;
        };
        const int lead = firstSound(sample, 0);
        // At 44100 frames a second, 0.1043 s is frame 4599.63, so 4600 is due. The search starts
        // 10 ms before that, to catch an early start as well; the kick 4 ms ahead is on the other
        // side.
        const auto due = static_cast<int>(std::lround(time * Mixer::frameRate));
        EXPECT_NEAR(firstSound(heard, due - Mixer::frameRate / 100), due + lead, 2 + lead * 0.03)
            << id << " " << time;
    }
}

TEST_F(RecordAndReplayJourney, AReplayKeepsOutOfTheCornerButtonsAndOfARunningRecording) {
    LaunchToPlay(*this);
    const QSignalSpy menuWanted(DrumManager::instance, &DrumManager::menuWanted);
    const QVector2D corner(-8.5f, 4.7f);
    OpenPresetOf(*this, {KitAt("pop:snare", corner)});
    // A download whose lists differ in length.
    const auto stored = std::make_shared<DrumRecordDataV2>(*GameControl::instance->NowPreset());
    stored->AddTouch(corner.x(), corner.y(), 0.1f);
    // This second time has no position to go with it, so it must count neither as a stroke nor
    // towards the replay's length.
    stored->touchTime.push_back(9);
    GameControl::instance->recordData.AddDrumRecordData(stored);

    DrumManager& surface = *DrumManager::instance;
    surface.StartRecording();
    ShowStoredRecording();
    Settle();
    EXPECT_FLOAT_EQ(surface.RecordPlayMaxTime(), 0.1f);
    surface.RecordPlayStart();
    EXPECT_THAT(Listen(0.3).Onsets(), SizeIs(1));
    EXPECT_FALSE(surface.IsRecordPlay());
    surface.StopRecording();
    // recordData is the running recording's again by now. The replayed stroke must have been added
    // neither to it nor to the stored one.
    EXPECT_EQ(surface.recordData->TouchCount(), 0);
    EXPECT_EQ(stored->TouchCount(), 1);
    EXPECT_THAT(menuWanted, SizeIs(0));
}

} // namespace
