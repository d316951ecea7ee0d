/*
 * Plays a synthetic tone through the sample player and measures what comes out: its level on
 * either side, its rate, and how long it sounds after a mute or a second strike. SetUp writes the
 * tone to a file and loads it as if it were one of the installed sounds, and Play strikes it as
 * piece 100, listens and mutes it again. The player carries its cyclic variation from one strike
 * to the next, so the number and order of strikes matter within a test.
 */
#include "engine/DrumKitAudioSourceManager.h"
#include "platform/storage/Files.h"
#include "support/Rig.h"

#include <QDir>

namespace {

using enum Sound::Channel;

/// The player alone, with a plain tone of one second for a sample.
class SamplePlayer : public RigTest {
protected:
    static constexpr float level = 0.25f;

    void SetUp() override {
        LaunchPlatform();
        player = Component::Create<DrumKitAudioSourceManager>(Stage::instance->Canvas());
        Step();
        const QString file = DataFolder() + "/tone.wav";
        Sound::Sine(1000, 1, level).Write(file);
        // The path climbs out of the sounds folder to the tone. It is taken from the canonical
        // folder because a link in the path would make the ".." steps count from the wrong place.
        tone = QDir(QFileInfo(Files::AssetPath("sounds")).canonicalFilePath())
                   .relativeFilePath(file)
                   .prepend("sounds/");
        player->LoadAudioData(tone);
    }

    Sound Play(float volume, float pitch, float pan) {
        player->PlayDrumKit(100, tone, volume, pitch, pan);
        Sound sound = Listen(0.3);
        player->MuteDrumKit(100);
        Wait(0.1);
        return sound;
    }

    DrumKitAudioSourceManager* player = nullptr;
    QString tone;
};

TEST_F(SamplePlayer, VolumePitchAndPanAreHeardOverTheCyclicVariation) {
    struct Case {
        float volume, pitch, pan;
        float left, right, rate;
    };
    // Each play also takes the next of the levels 1, 0.94, 1, 0.98, 1 and the rates 1, 0.98, 1, 1, 1.02.
    const Case cases[] = {
        {1, 0, 0, 1, 1, 1},
        {1, 0, 0.5f, 0.47f, 0.94f, 0.98f},
        // The pitch is in octaves, and held to the knob's range.
        {0.5f, -0.5f, -1, 0.5f, 0, 0.7071f},
        {1e9f, 1e9f, 1e9f, 0, 0.98f, 2},
        {1, -7, -7, 1, 0, 0.51f},
    };
    // The rows can't be reordered, since row n expects the nth step of the variation. In the
    // second, level 0.94 and a pan of 0.5 give 0.94 * 0.5 = 0.47 on the left. In the last, the
    // pitch is held to -1, and 0.5 * 1.02 = 0.51.
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Sound sound = Play(c.volume, c.pitch, c.pan);
        EXPECT_NEAR(sound.Peak(left) / level, c.left, 0.01);
        EXPECT_NEAR(sound.Peak(right) / level, c.right, 0.01);
        Sound mono = sound;
        // A full pan silences one side, so the two are summed into both before the frequency is
        // measured.
        for (std::size_t i = 0; i < mono.values.size(); i += 2)
            mono.values[i] = mono.values[i + 1] = sound.values[i] + sound.values[i + 1];
        EXPECT_NEAR(mono.Frequency() / 1000, c.rate, 0.005);
    }
}

TEST_F(SamplePlayer, ASampleStruckAgainFadesItsEarlierPlayForAsLongAsThatLasts) {
    // At half speed the first play outlasts the sample's own length.
    player->PlayDrumKit(100, tone, 1, -0.5f, 0);
    // The rate is 2^-0.5, about 0.707, which stretches the one-second tone to about 1.41 seconds.
    // It is still sounding after 1.2.
    Wait(1.2);
    player->PlayDrumKit(101, tone, 1, 0, 0);
    // Silences the second play at once, so that what is heard next is the fade of the first.
    player->MuteDrumKit(101);
    const Sound fade = Listen(0.6);
    EXPECT_NEAR(fade.Slice(0.19, 0.21).Peak(), level / 2, level / 8);
    EXPECT_EQ(fade.Slice(0.45, 0.6).Peak(), 0);
}

TEST_F(SamplePlayer, OnlyThePieceThatStruckASampleLastCanMuteIt) {
    player->LoadAudioData(tone);
    EXPECT_EQ(SoundPool::instance->LoadedCount(), 1);
    player->PlayDrumKit(100, tone, 1, 0, 0);
    player->PlayDrumKit(101, tone, 1, 0, 0);
    Wait(0.5);
    // Piece 101 has struck the same sample since, so this mute must leave the sound alone.
    player->MuteDrumKit(100);
    EXPECT_GT(Listen(0.1).Slice(0.05, 0.1).Peak(), level / 2);
    player->MuteDrumKit(101);
    EXPECT_EQ(Listen(0.1).Slice(0.05, 0.1).Peak(), 0);
}

} // namespace
