/*
 * Checks when the metronome clicks and how each click sounds, by rendering the sound pool's output
 * and looking for onsets, peaks and pitch in it. MediaPlay starts and stops the clicks, while
 * GameControl holds tempo, beats in a bar and volume, which have to outlast a new launch. Two
 * tests render and advance the main loop by hand, to cover long spans or to stretch single frames;
 * the others listen through the rig.
 */
#include "engine/MediaPlay.h"
#include "platform/audio/Mixer.h"
#include "platform/storage/Files.h"
#include "state/GameControl.h"
#include "support/Rig.h"

namespace {

using testing::ElementsAre;

class Metronome : public RigTest {
protected:
    void SetUp() override { Start(); }

    /// Without the rest of the scene, which makes ten minutes pass quickly.
    void Start() {
        LaunchPlatform();
        LoadLayout("Node { DrumKitAudioSourceManager {} MediaPlay {} GameControl {} }");
        Step();
    }

    /// The next clicks at 120 beats a minute: 'X' for one that is pitched up, else 'x'.
    std::string Accents(int count) {
        const double plain = Sound::Read(Files::AssetPath("sounds/metronome.wav")).Slice(0, 0.01).Frequency();
        std::string accents;
        for (int i = 0; i < count; ++i) {
            // Half a second is one beat at 120. Callers first move a quarter second past a click,
            // so that each window holds one click near its middle and none at its borders.
            const Sound beat = Listen(0.5);
            const double onset = beat.Onsets().at(0);
            accents += beat.Slice(onset, onset + 0.007).Frequency() > 1.25 * plain ? 'X' : 'x';
        }
        return accents;
    }
};

TEST_F(Metronome, NoClickOfTenMinutesIsMoreThanAFrameFromItsTime) {
    for (const int tempo : {120, 133}) {
        GameControl::instance->SetMetronomeTempo(tempo);
        MediaPlay::instance->MetronomeStart();
        std::vector<double> clicks;
        std::vector<float> block;
        // A click begins with the frame that plays it, and has died away long before the next.
        bool sounding = false;
        // Ten minutes at 120 frames a second, less the last frame: the click due at 600 s could
        // come a frame early and would spoil the count.
        for (int frame = 0; frame < 600 * 120 - 1; ++frame) {
            block.resize(2 * (Mixer::frameRate / 120));
            SoundPool::instance->Render(block);
            // The exchange stores the new state and gives the old one, so only a change from
            // silence to sound counts as a click.
            if (const bool now = Sound{block}.Peak() > 0; !std::exchange(sounding, now) && now)
                clicks.push_back(frame * frameSeconds);
            MainLoop::instance->Advance(frameSeconds);
        }
        MediaPlay::instance->MetronomeStop();

        ASSERT_EQ(std::ssize(clicks), 10 * tempo);
        // Due times follow from the beat's number and not from the click before, so small errors
        // that add up would show: at 133, beat 1000 is due at 451.13 s.
        for (int beat = 0; beat < 10 * tempo; ++beat)
            ASSERT_NEAR(clicks[beat], beat * 60.0 / tempo, frameSeconds) << tempo << ", beat " << beat;
    }
}

TEST_F(Metronome, EveryClickIsAtItsSampleWhileTheFramesStall) {
    GameControl::instance->SetMetronomeBeat(1);
    for (const int tempo : {60, 140}) {
        GameControl::instance->SetMetronomeTempo(tempo);
        const double start = GameClock::Now();
        MediaPlay::instance->MetronomeStart();
        // The frames' sound is rendered after them, as the rig does; once a second a frame lasts 50 ms.
        Sound heard;
        // Ends before the click due at 60 s, which leaves as many clicks as the tempo says.
        for (qint64 rendered = std::llround(start * Mixer::frameRate); GameClock::Now() - start < 59.9;) {
            const bool stall = std::fmod(GameClock::Now() - start, 1.0) < frameSeconds;
            MainLoop::instance->Advance(stall ? 0.05 : frameSeconds);
            // Rounded from the total time and not frame by frame, so that rounding errors do not
            // add up over the minute.
            const qint64 due = std::llround(GameClock::Now() * Mixer::frameRate);
            heard.values.resize(heard.values.size() + 2 * static_cast<std::size_t>(due - rendered));
            SoundPool::instance->Render(
                std::span(heard.values).last(2 * static_cast<std::size_t>(due - rendered)));
            rendered = due;
        }
        MediaPlay::instance->MetronomeStop();
        Wait(1);

        std::vector<qint64> clicks;
        // A click counts after more than a twentieth of a second of silence. Starting with a full
        // second of it lets a click in the very first frame count.
        for (qint64 frame = 0, silent = Mixer::frameRate; frame < heard.FrameCount(); ++frame) {
            const bool sounds = heard.values[2 * frame] != 0;
            if (sounds && silent > Mixer::frameRate / 20)
                clicks.push_back(frame);
            silent = sounds ? 0 : silent + 1;
        }
        ASSERT_EQ(std::ssize(clicks), tempo) << tempo;
        for (int beat = 0; beat < tempo; ++beat) {
            const double due = beat * 60.0 / tempo * Mixer::frameRate;
            ASSERT_NEAR(static_cast<double>(clicks[beat] - clicks[0]), due, 1) << tempo << ", beat " << beat;
        }
    }
}

TEST_F(Metronome, AccentsTheBarAndKeepsItsPlaceOverAStop) {
    MediaPlay::instance->MetronomeStart();
    // A second start while it runs must not disturb the beat.
    MediaPlay::instance->MetronomeStart();
    EXPECT_GT(Listen(0.25).Peak(), 0.1);
    EXPECT_EQ(Accents(5), "xxxXx");
    MediaPlay::instance->MetronomeStop();
    EXPECT_EQ(Listen(2).Peak(), 0);
    MediaPlay::instance->MetronomeBeatDown();
    MediaPlay::instance->MetronomeStart();
    Wait(0.25);
    // Six clicks have sounded, so the bar of four stands before its third beat. In a bar of three
    // that is the last beat; it sounds during the wait, and the next click is accented.
    EXPECT_EQ(Accents(4), "XxxX");
}

TEST_F(Metronome, AStallSkipsTheMissedClicksAndKeepsTheGrid) {
    MediaPlay::instance->MetronomeStart();
    Wait(0.25);
    MainLoop::instance->Advance(3.15 - frameSeconds);
    EXPECT_EQ(Listen(frameSeconds).Peak(), 0);
    const auto near = [](double time) { return testing::DoubleNear(time, 1.5 * frameSeconds); };
    // Listening starts at 3.4 s, so the clicks due at 3.5 and 4 s come after 0.1 and 0.6 s. Those
    // missed from 0.5 to 3 s are not made up for.
    EXPECT_THAT(Listen(1).Onsets(), ElementsAre(near(0.1), near(0.6)));
}

TEST_F(Metronome, ATempoChangeHoldsFromTheNextClickAndSettingsAreSaved) {
    GameControl::instance->SetMetronomeTempo(60);
    MediaPlay::instance->MetronomeStart();
    const float loud = Listen(0.25).Peak();
    GameControl::instance->SetMetronomeTempo(1);
    MediaPlay::instance->MetronomeTempoDown();
    const auto near = [](double time) { return testing::DoubleNear(time, frameSeconds); };
    // The click due at 1 s keeps its time, 0.75 s from here. After it the gaps are half a second,
    // as the two tempo calls above end at 120.
    EXPECT_THAT(Listen(2).Onsets(), ElementsAre(near(0.75), near(1.25), near(1.75)));

    MediaPlay::instance->SetMetronomeVolume();
    EXPECT_NEAR(Listen(0.5).Peak(), loud / 2, 0.02);
    MediaPlay::instance->SetMetronomeVolume();
    MediaPlay::instance->MetronomeTempoUp();
    MediaPlay::instance->MetronomeBeatUp();
    // Launches anew, so the values below come from what was saved: 120 and 4, each raised by one.
    Start();
    EXPECT_EQ(GameControl::instance->MetronomeTempo(), 121);
    EXPECT_EQ(GameControl::instance->MetronomeBeat(), 5);
    EXPECT_EQ(GameControl::instance->MetronomeVolume(), 1);
}

} // namespace
