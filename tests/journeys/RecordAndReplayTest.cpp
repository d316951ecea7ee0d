#include "support/Play.h"

#include <QSignalSpy>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::SizeIs;

class RecordAndReplayJourney : public RigTest {
protected:
    /// A replayed hit begins with the frame in which its onset lies.
    static QString SampleHeardNear(const Sound& sound, double onset) {
        const double start = std::floor(onset / frameSeconds) * frameSeconds;
        for (const int shift : {0, -1, 1}) {
            if (QString heard = SampleHeard(sound.Slice(start + shift / 44100.0, start + 0.05));
                !heard.isEmpty())
                return heard;
        }
        return {};
    }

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
    const QSignalSpy stopped(DrumManager::instance, &DrumManager::recordingStopped);
    const QStringList played = LivePieceIds();
    TapAt(PointOf(Get("recordKey")));
    Wait(0.25);
    for (const QVector2D point : {LivePiece("pop:hihat").imgAlt->Position(), QVector2D(0, 4.8f),
                                  LivePiece("pop:snare").imgAlt->Position()}) {
        TapAt(point);
        Wait(0.5);
    }
    TapAt(PointOf(Get("recordKey")));
    ASSERT_THAT(stopped, SizeIs(1));
    DrumManager::instance->StopRecordingSaveData();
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
    EXPECT_EQ(SampleHeardNear(sound, onsets[0]), "pop:hihat C");
    EXPECT_EQ(SampleHeardNear(sound, onsets[1]), "pop:snare B");
    EXPECT_NEAR(updates, 32, 1);
    EXPECT_EQ(ends, 1);

    surface.SaveUpdatePreset();
    surface.RecordPlayHide();
    Settle();
    EXPECT_THAT(LivePieceIds(), ElementsAre("jazz:ride")) << "the replay's pieces belong to no preset";
}

TEST_F(RecordAndReplayJourney, AReplayKeepsOutOfTheCornerButtonsAndOfARunningRecording) {
    LaunchToPlay(*this);
    const QSignalSpy menuWanted(DrumManager::instance, &DrumManager::menuWanted);
    const QVector2D corner(-8.5f, 4.7f);
    OpenPresetOf(*this, {KitAt("pop:snare", corner)});
    // A download whose lists differ in length.
    const auto stored = std::make_shared<DrumRecordDataV2>(*GameControl::instance->NowPreset());
    stored->AddTouch(corner.x(), corner.y(), 0.1f);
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
    EXPECT_EQ(surface.recordData->TouchCount(), 0);
    EXPECT_EQ(stored->TouchCount(), 1);
    EXPECT_THAT(menuWanted, SizeIs(0));
}

} // namespace
