#include "engine/SoundRecord.h"
#include "platform/storage/Files.h"
#include "state/StaticData.h"
#include "support/Play.h"

#include <QDir>

namespace {

using testing::ElementsAre;

class Capture : public RigTest {
protected:
    void SetUp() override {
        LaunchToPlay(*this);
        WallClock::SetVirtual({{2026, 12, 20}, {6, 5}, Qt::UTC});
    }

    QStringList CaptureFiles() const { return QDir(DataFolder()).entryList({"*.wav"}); }

    /// The button shows only while touches do not reach the kit.
    void PressButton() {
        DrumManager::instance->SetModeOther();
        SoundRecord::instance->SetButtonShown(true);
        TapAt(PointOf(Get("btCapture")));
        SoundRecord::instance->SetButtonShown(false);
        DrumManager::instance->SetModePlay();
    }
};

TEST_F(Capture, HoldsWhatWasHeardAndPlaysItBackOnce) {
    PressButton();
    EXPECT_NE(Find("captureFrame"), nullptr);
    const QVector2D underTimer = PointOf(Get("captureTime"));
    EXPECT_FALSE(
        Input::instance->IsPointerOverUI(StaticData::WorldToScreenPoint(underTimer.x(), underTimer.y())));
    Press(0, LivePiece("pop:tom_h").Position());
    const Sound heard = Listen(1.25);
    Release(0);
    EXPECT_EQ(Get<Label>("captureTime").Text(), "00:01.2");
    LivePiece("pop:tom_h").MuteSound();
    const int samplesLoaded = SoundPool::instance->LoadedCount();
    PressButton();
    EXPECT_EQ(Find("captureFrame"), nullptr);
    EXPECT_GT(Listen(1).Slice(0.02, 1).Likeness(heard.Slice(0.02, 1)), 0.99);

    ASSERT_THAT(CaptureFiles(), ElementsAre("202620120605.wav"));
    const Sound saved = Sound::Read(DataFolder() + "/202620120605.wav");
    EXPECT_NEAR(saved.Seconds(), 1.25, 2 * frameSeconds);
    EXPECT_GT(saved.Likeness(heard), 0.999);
    Wait(2);
    EXPECT_EQ(SoundPool::instance->LoadedCount(), samplesLoaded);
}

TEST_F(Capture, WritesAPlainWavThatSaturatesAndNeverReplacesAnEarlierOne) {
    AudioRenderer& renderer = *SoundRecord::instance->audioRenderer;
    const AudioRenderer::Result empty = renderer.Save();
    EXPECT_EQ(empty.State, AudioRenderer::Status::FAIL);
    EXPECT_EQ(empty.Message, "There is no audio data to save!");

    renderer.Write(std::array{1.0f, -1.0f, 1.5f, -1e30f, NAN, 0.5f});
    EXPECT_EQ(renderer.Save().State, AudioRenderer::Status::SUCCESS);
    renderer.Write(std::array{0.0f, 0.0f});
    renderer.Save();

    ASSERT_THAT(CaptureFiles(), ElementsAre("202620120605-2.wav", "202620120605.wav"));
    EXPECT_EQ(Files::Read(DataFolder() + "/202620120605.wav"),
              "RIFF" + QByteArray::fromHex("30000000") + "WAVEfmt " +
                  QByteArray::fromHex("10000000 0100 0200 44ac0000 10b10200 0400 1000") + "data" +
                  QByteArray::fromHex("0c000000 ff7f 0180 ff7f 0080 0000 ff3f"));
    EXPECT_EQ(Files::Read(DataFolder() + "/202620120605-2.wav").size(), 48);
}

TEST_F(Capture, TheTimerFollowsTheCulture) {
    QLocale::setDefault(QLocale("de_DE"));
    SoundRecord::instance->SetRecordingTime(6075.37);
    EXPECT_EQ(SoundRecord::instance->txRecordingTime->Text(), "101:15,3");
}

} // namespace
