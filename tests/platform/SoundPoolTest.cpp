/*
 * Plays generated samples through a pool of 32 streams and measures the sound that comes out. With
 * manual output a test renders by hand, so time passes in exact amounts and a Play, Stop or
 * SetVolume falls between two renders. Load writes each sound to the same path before loading it,
 * and the recorder counts the errors logged.
 */
#include "platform/audio/Mixer.h"
#include "platform/storage/Files.h"
#include "support/AllocationCounter.h"
#include "support/Rig.h"

#include <QDeadlineTimer>

namespace {

using Channel = Sound::Channel;

class SoundPoolTest : public testing::Test {
protected:
    SoundPoolTest() { pool.Open(32); }

    int Load(const Sound& sound) {
        sound.Write(path);
        return pool.Load(path, SoundPool::Origin::file);
    }

    Sound Render(double seconds) {
        // Filled with 9, far above any level the mix reaches, so values that Render failed to
        // overwrite would show up in the peak.
        Sound sound = Sound::Constant(seconds, 9);
        pool.Render(sound.values);
        return sound;
    }

    QTemporaryDir folder;
    // Built from the folder, which therefore has to be declared before it.
    QString path = folder.filePath("sample.wav");
    SoundPool pool{SoundPool::Output::manual};
    LogRecorder log;
};

TEST_F(SoundPoolTest, APlaySoundsAtOnceWithItsLevelsAndEnds) {
    const int sample = Load(Sound::Constant(0.1, 0.8f));
    EXPECT_FLOAT_EQ(pool.Length(sample), 0.1f);

    pool.Play(sample, 1, 0.25f);
    const Sound panned = Render(0.2);
    EXPECT_NEAR(panned.values[0], 0.8, 1e-4);
    EXPECT_NEAR(panned.values[1], 0.2, 1e-4);
    EXPECT_NEAR(panned.Slice(0, 0.1).Rms(Channel::left), 0.8, 1e-4);
    EXPECT_EQ(panned.Slice(0.1, 0.2).Peak(), 0);

    // A negative right level means the same as the left one: 0.5 of 0.8 gives 0.4 on the right.
    pool.Play(sample, 0.5f, -1);
    EXPECT_NEAR(Render(0.2).Peak(Channel::right), 0.4, 1e-4);
}

TEST_F(SoundPoolTest, TheRateSetsThePitchCleanlyAndIsBounded) {
    const int sample = Load(Sound::Sine(1000, 1, 0.5f));
    // Rates outside 0.04 to 2.1 go to the nearer bound, and NaN goes to the lower. Even at 2.1 the
    // sample of one second lasts 0.476 s, longer than the 0.3 s compared.
    for (const auto& [rate, heard] : {std::pair{0.04f, 0.04f},
                                      {0.5f, 0.5f},
                                      {1.02f, 1.02f},
                                      {2.1f, 2.1f},
                                      {50.0f, 2.1f},
                                      {-1.0f, 0.04f},
                                      {NAN, 0.04f}}) {
        const int stream = pool.Play(sample, 1, -1, 1, 0, rate);
        EXPECT_GT(Render(0.3).Likeness(Sound::Sine(1000.0 * heard, 0.3, 1)), 0.999999) << rate;
        pool.Stop(stream);
        // A stopped stream fades out, and this render uses up the fade so that it does not mix
        // into the next tone.
        Render(0.01);
    }
}

TEST_F(SoundPoolTest, LoopsRepeatWithoutASeam) {
    const int sample = Load(Sound::Sine(100, 0.1, 0.5f));
    // Two loops mean two repeats after the first pass. Three times 0.1 s at rate 1.25 lasts 0.24
    // s, and 100 Hz is heard as 125 Hz.
    pool.Play(sample, 1, -1, 1, 2, 1.25f);
    const Sound thrice = Render(0.3);
    EXPECT_GT(thrice.Slice(0, 0.24).Likeness(Sound::Sine(125, 0.24, 1)), 0.999999);
    EXPECT_EQ(thrice.Slice(0.241, 0.3).Peak(), 0);

    // A loop count of -1 repeats without end, so the sound is still there after 29 lengths of the
    // sample.
    pool.Play(sample, 1, -1, 1, -1);
    EXPECT_NEAR(Render(3).Slice(2.9, 3).Peak(), 0.5, 1e-3);
}

TEST_F(SoundPoolTest, NothingThatSilencesAStreamClicks) {
    const std::map<std::string, std::function<void(int, int)>> ways{
        {"stop", [this](int, int stream) { pool.Stop(stream); }},
        {"volume", [this](int, int stream) { pool.SetVolume(stream, 0); }},
        {"unload", [this](int sample, int) { pool.Unload(sample); }},
        {"stealing", [this](int sample, int) {
             // With the loud stream these are 33 plays for 32 streams, so the loud one has to give
             // way. The new ones together reach about 0.00003, which stays below the limit of 1e-4
             // for silence.
             for (int i = 0; i < 32; ++i)
                 pool.Play(sample, 1e-6f);
         }}};
    for (const auto& [name, silence] : ways) {
        const int sample = Load(Sound::Constant(1, 0.8f));
        const int stream = pool.Play(sample);
        Render(0.01);
        silence(sample, stream);
        const Sound after = Render(0.02);
        EXPECT_NEAR(after.values[0], 0.8, 0.01) << name;
        // Coming down from 0.8 in steps below 0.01 takes more than 80 frames, so a hard cut fails
        // here. The next check sets the other bound: silence after 2.5 ms, or 11 ms for a change
        // of volume.
        EXPECT_LT(after.LargestStep(), 0.01) << name;
        EXPECT_LT(after.Slice(name == "volume" ? 0.011 : 0.0025, 0.02).Peak(), 1e-4) << name;
        pool.Unload(sample);
    }
}

TEST_F(SoundPoolTest, ASilentStreamGivesWayFirstThenTheOldest) {
    const int sample = Load(Sound::Constant(1, 0.5f));
    pool.Play(sample, 1, 0); // The oldest is the only one on the left.
    int last = 0;
    for (int i = 1; i < 32; ++i)
        last = pool.Play(sample, 0, 0.02f);
    pool.SetVolume(last, 0, 0);
    // Looks at the last 5 ms of 20, when the fades of replaced streams are over.
    const auto settled = [this](Channel channel) { return Render(0.02).Slice(0.015, 0.02).Peak(channel); };

    // All 32 streams are in use. The one just silenced is taken although it is the newest, so the
    // left channel keeps its sound.
    pool.Play(sample, 0, 0.02f);
    EXPECT_NEAR(settled(Channel::left), 0.5, 1e-3);
    pool.Play(sample, 0, 0.02f, 0);
    EXPECT_NEAR(settled(Channel::left), 0.5, 1e-3) << "a lower priority takes no stream";
    // No stream is silent any more, so the oldest goes, and with it the left channel.
    pool.Play(sample, 0, 0.02f);
    EXPECT_EQ(settled(Channel::left), 0);
    // Each stream adds 0.5 times 0.02, which is 0.01, so 0.32 shows that all 32 are sounding.
    EXPECT_NEAR(settled(Channel::right), 0.32, 1e-3);
}

TEST_F(SoundPoolTest, TheSumIsUntouchedBelowTheKneeAndNeverWraps) {
    const int sample = Load(Sound::Sine(100, 0.1, 1));
    pool.Play(sample, 0.89f);
    EXPECT_NEAR(Render(0.1).Peak(), 0.89, 1e-4);

    for (int i = 0; i < 32; ++i)
        pool.Play(sample);
    const Sound loud = Render(0.1);
    EXPECT_LE(loud.Peak(), 1);
    EXPECT_GT(loud.Peak(), 0.99);
    // Values that wrapped around would change sign and upset the frequency, while a limited wave
    // keeps it.
    EXPECT_NEAR(loud.Frequency(), 100, 0.5);
}

TEST_F(SoundPoolTest, PlayingAndRenderingAllocateNothing) {
    const int sample = Load(Sound::Sine(440, 0.01, 0.5f));
    pool.SetTapOpen(true);
    std::array<float, 2 * Mixer::blockFrames> block{};

    // Created after the sample, the tap and the block are ready, so that setting those up is not
    // counted.
    const AllocationCounter allocations;
    for (int i = 0; i < 5000; ++i) {
        const int stream = pool.Play(sample, 1, -1, 1, i % 3, 1.02f);
        // Ids counted back from the newest may belong to streams that have ended or to none, and
        // such calls must not allocate either.
        pool.SetVolume(stream - 1, 0.5f);
        pool.Stop(stream - 40);
        if (i % 10 == 0)
            pool.Render(block);
    }
    EXPECT_EQ(allocations.Count(), 0);
    Load(Sound::Constant(0.01, 0));
    EXPECT_GT(allocations.Count(), 0) << "the counter itself must work";
}

TEST_F(SoundPoolTest, TheTapHoldsTheFinalMixWhileItIsOpen) {
    pool.Play(Load(Sound::Sine(440, 1, 0.5f)));
    Render(0.1);
    pool.SetTapOpen(true);
    const Sound heard = Render(0.1);
    pool.SetTapOpen(false);
    // Sound is rendered with the tap closed both before and after, so the tap must hold exactly
    // the middle part, value for value.
    Render(0.1);

    std::vector<float> tapped;
    pool.DrainTap(
        [&](std::span<const float> block) { tapped.insert(tapped.end(), block.begin(), block.end()); });
    EXPECT_EQ(tapped, heard.values);
}

TEST_F(SoundPoolTest, BadSamplesLogOneLineAndStaleIdsDoNothing) {
    const int first = Load(Sound::Constant(0.1, 0.5f));
    pool.Unload(first);
    const int second = Load(Sound::Constant(0.1, 0.5f));
    EXPECT_NE(second, first);
    // The id is stale by now. Unloading it again must not touch the second sample, which is why
    // ids are not handed out twice.
    pool.Unload(first);
    EXPECT_EQ(pool.LoadedCount(), 1);

    Files::Replace(path, "RIFF....WAVEnonsense");
    for (const QString& bad : {path, folder.filePath("missing.wav")}) {
        const int refused = pool.Load(bad, SoundPool::Origin::file);
        // A failed load still returns an id. Its length is 0, and playing it adds no second line
        // to the log.
        EXPECT_EQ(pool.Length(refused), 0);
        pool.Play(refused);
        EXPECT_EQ(log.TakeErrors().size(), 1);
    }
    EXPECT_EQ(pool.Length(first), 0);
    pool.Play(first);
    EXPECT_EQ(Render(0.05).Peak(), 0);
}

TEST_F(SoundPoolTest, WithoutADeviceItLogsOneLineAndRunsSilent) {
    // An unknown driver name keeps SDL from opening a device. It has to be set before the pool is
    // opened.
    qputenv("SDL_AUDIODRIVER", "none-such");
    SoundPool silent(SoundPool::Output::device);
    silent.Open(32);
    Sound::Constant(0.1, 0.5f).Write(path);
    silent.Stop(silent.Play(silent.Load(path, SoundPool::Origin::file)));
    const QDeadlineTimer deadline(20000);
    // The line need not be there as soon as Open returns, so events are processed for up to 20 s
    // until it comes.
    while (log.errors.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(silent.HasOutput());
    // It goes on looking for a device, without a line for each try.
    for (const QDeadlineTimer tries(2500); !tries.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(log.errors.size(), 1);
    // The variable belongs to the whole process, so it would otherwise reach the tests that run
    // later.
    qunsetenv("SDL_AUDIODRIVER");
}

} // namespace
