#include "engine/SoundRecord.h"
#include "support/Play.h"
#include "support/SoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

/// How long a stroke may take to reach the sink, or the output to come back, on a slow machine.
constexpr double patience = 15;

/// The app plays to a sound server of the test's own, and the strokes are counted at its sink.
class SoundOutputJourney : public RigTest {
protected:
    void SetUp() override {
        if (!server.IsUp())
            GTEST_SKIP() << server.Failure().toStdString();
        soundOutput = SoundPool::Output::device;
    }

    /// On a loaded machine the output may stall for a moment at any time, which it says in a line of
    /// its own; each test looks for the lines that it provokes.
    void TearDown() override {
        Quit();
        log.errors.removeIf([](const QString& line) { return line.startsWith("The sound output "); });
        RigTest::TearDown();
    }

    /// Steps frames until `done` holds or `realSeconds` have passed, and says which.
    bool StepUntil(const std::function<bool()>& done, double realSeconds = patience) {
        const QDeadlineTimer deadline(qRound64(realSeconds * 1000));
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            Step();
        }
        return true;
    }

    /// Waits for the output to open again, and strikes the snare until that is heard.
    bool ComesBack(const SoundServer::Recording& heard) {
        return StepUntil([] { return SoundPool::instance->HasOutput(); }, 2 * patience) &&
               Strokes(heard, 1) == 1;
    }

    /// Strikes the snare `count` times, each once the last has rung out, and counts those heard. A stroke
    /// that does not reach the recorder within `wait` real seconds, which a loaded machine may need,
    /// counts as lost.
    int Strokes(const SoundServer::Recording& heard, int count, double wait = patience) {
        const QVector2D snare = LivePiece("pop:snare").Position();
        int counted = 0;
        for (int stroke = 0; stroke < count; ++stroke) {
            const std::size_t before = heard.Onsets().size();
            TapAt(snare);
            if (StepUntil([&] { return heard.Onsets().size() > before; }, wait))
                ++counted;
            // It has rung out once the sink has been silent for a while.
            StepUntil([&] {
                const auto gaps = heard.Gaps(0.2);
                return !gaps.empty() && gaps.back().end == heard.FrameCount();
            });
        }
        return counted;
    }

    /// The button shows only while touches do not reach the kit.
    void PressCapture() {
        DrumManager::instance->SetModeOther();
        SoundRecord::instance->SetButtonShown(true);
        Tap("btCapture");
        SoundRecord::instance->SetButtonShown(false);
        DrumManager::instance->SetModePlay();
    }

    SoundServer server;
};

TEST_F(SoundOutputJourney, TheOutputComesBackAfterTheServerRestarts) {
    LaunchToPlay(*this);
    {
        const SoundServer::Recording heard = server.Record();
        EXPECT_EQ(Strokes(heard, 5), 5);
    }
    server.Kill();
    ASSERT_TRUE(StepUntil([] { return !SoundPool::instance->HasOutput(); }));
    server.Start();
    const SoundServer::Recording heard = server.Record();
    ASSERT_TRUE(ComesBack(heard));
    EXPECT_EQ(Strokes(heard, 5), 5);
    EXPECT_TRUE(SoundPool::instance->HasOutput());
    EXPECT_THAT(log.TakeErrors(), Contains("The sound output was lost. Trying again every second."));
    EXPECT_THAT(log.infos, Contains("The sound output is back"));
}

TEST_F(SoundOutputJourney, WithoutAnyOutputItSaysSoUntilAServerComesUp) {
    server.Kill();
    LaunchToPlay(*this);
    ASSERT_TRUE(StepUntil([&] { return Find("noOutputNotice"); }));
    EXPECT_EQ(Get<Label>("noOutputText").Text(),
              "No sound output: nothing can be heard or captured until one is found.");
    // A capture would hold nothing, so it does not pretend to run.
    PressCapture();
    EXPECT_FALSE(SoundRecord::instance->IsRecording());
    EXPECT_EQ(Find("captureFrame"), nullptr);

    server.Start();
    const SoundServer::Recording heard = server.Record();
    ASSERT_TRUE(ComesBack(heard));
    EXPECT_EQ(Strokes(heard, 5), 5);
    EXPECT_EQ(Find("noOutputNotice"), nullptr);
    PressCapture();
    EXPECT_TRUE(SoundRecord::instance->IsRecording());
    EXPECT_EQ(Strokes(heard, 1), 1);
    PressCapture();
    WaitUntil([] { return !SoundRecord::instance->audioRenderer->IsSaving(); });
    EXPECT_THAT(QDir(DataFolder()).entryList({"*.wav"}), SizeIs(1));
    const QStringList errors = log.TakeErrors();
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors[0].startsWith("No sound output, so there is no sound for now: "))
        << errors[0].toStdString();
    // Not a line for each try.
    EXPECT_EQ(errors.filter("No sound output").size(), 1);
    EXPECT_THAT(log.infos, Contains("The sound output is back"));
}

TEST_F(SoundOutputJourney, ACaptureKeepsEveryStrokeAcrossAKill) {
    LaunchToPlay(*this);
    SoundServer::Recording heard = server.Record();
    PressCapture();
    EXPECT_EQ(Strokes(heard, 5), 5);
    server.Kill();
    // Unheard, they still reach the capture, at the pace of the mix.
    const QVector2D snare = LivePiece("pop:snare").Position();
    const AudioRenderer& capture = *SoundRecord::instance->audioRenderer;
    for (int stroke = 0; stroke < 5; ++stroke) {
        const qint64 before = capture.CapturedBytes();
        TapAt(snare);
        ASSERT_TRUE(StepUntil(
            [&] { return capture.CapturedBytes() > before + AudioRenderer::SAMPLE_RATE * 4 * 7 / 10; }));
    }
    server.Start();
    ASSERT_TRUE(StepUntil([] { return SoundPool::instance->HasOutput(); }));
    heard = server.Record();
    EXPECT_EQ(Strokes(heard, 5), 5);
    PressCapture();
    WaitUntil([] { return !SoundRecord::instance->audioRenderer->IsSaving(); });
    const QStringList files = QDir(DataFolder()).entryList({"*.wav"});
    ASSERT_THAT(files, SizeIs(1));
    EXPECT_EQ(Sound::Read(DataFolder() + '/' + files[0]).Onsets().size(), 15u);
    EXPECT_THAT(log.TakeErrors(), Contains("The sound output was lost. Trying again every second."));
}

TEST_F(SoundOutputJourney, AStalledServerIsHeardAgainOnceItRuns) {
    LaunchToPlay(*this);
    server.Stop();
    ASSERT_TRUE(StepUntil([&] { return Find("noOutputNotice"); }));
    EXPECT_FALSE(SoundPool::instance->HasOutput());
    server.Continue();
    const SoundServer::Recording heard = server.Record();
    ASSERT_TRUE(ComesBack(heard));
    EXPECT_EQ(Strokes(heard, 5), 5);
    EXPECT_EQ(Find("noOutputNotice"), nullptr);
    EXPECT_THAT(log.TakeErrors(),
                Contains("The sound output stopped taking sound. Waiting for it to run again."));
}

TEST_F(SoundOutputJourney, TheAppEndsAtOnceWhileTheServerIsStopped) {
    LaunchToPlay(*this);
    {
        const SoundServer::Recording heard = server.Record();
        ASSERT_EQ(Strokes(heard, 1), 1);
    }
    server.Stop();
    // The output may notice the stall, or not, before the end.
    TapAt(LivePiece("pop:snare").Position());
    Step(12);
    QElapsedTimer ending;
    ending.start();
    Quit();
    EXPECT_LT(ending.elapsed(), 2000);
    // What still waits for the server ends with it, and a new start waits for that.
    server.Kill();
    server.Start();
    LaunchToPlay(*this);
    const SoundServer::Recording heard = server.Record();
    ASSERT_TRUE(ComesBack(heard));
}

} // namespace
