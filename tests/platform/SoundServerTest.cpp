#include "support/SoundServer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// Three clicks of 10 ms, 0.3 s apart, after 0.2 s of silence.
Sound Clicks() {
    Sound sound = Sound::Constant(1, 0);
    for (int click = 0; click < 3; ++click) {
        const int first = 8820 + click * 13230;
        std::fill_n(sound.values.begin() + 2 * first, 2 * 441, 0.5f);
    }
    return sound;
}

/// Plays the file through the server as any client would, and returns once it has been played.
void Play(const SoundServer& server, const QString& path) {
    QProcess player;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& line : server.Environment())
        environment.insert(line.section('=', 0, 0), line.section('=', 1));
    player.setProcessEnvironment(environment);
    player.start("paplay", {path});
    ASSERT_TRUE(player.waitForFinished(60000)) << "paplay did not end";
    ASSERT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
}

/// Strokes of a decaying 200 Hz tone at those levels, 250 ms apart from 0.1 s on: each rises over 2 ms,
/// dips below 0.1 for 35 ms from 200 ms on and swells again, as a snare's wires may, and still rings
/// at about 0.12 when the next one comes.
Sound Strokes(const std::vector<float>& levels) {
    Sound sound = Sound::Constant(0.1 + 0.25 * static_cast<double>(levels.size()) + 0.5, 0);
    for (std::size_t stroke = 0; stroke < levels.size(); ++stroke) {
        const int first = 4410 + static_cast<int>(stroke) * 11025;
        for (int frame = 0; first + frame < sound.FrameCount(); ++frame) {
            const double seconds = frame / 44100.0;
            const double swell = seconds > 0.2 && seconds < 0.235 ? 0.55 : 1;
            const double envelope = std::min(1.0, seconds / 0.002) * std::exp(-seconds / 0.16) * swell;
            const double value = levels[stroke] * envelope * std::sin(2 * 3.14159265 * 200 * seconds);
            sound.values[2 * static_cast<std::size_t>(first + frame)] += static_cast<float>(value);
            sound.values[2 * static_cast<std::size_t>(first + frame) + 1] += static_cast<float>(value);
        }
    }
    return sound;
}

TEST(SoundServerTest, StrikesAreFoundOverATailAndPlacedAlikeAtAnyLevel) {
    const Sound sound = Strokes({0.6f, 0.55f, 0.65f, 0.6f});
    const std::vector<int> strikes = sound.Strikes();
    ASSERT_EQ(strikes.size(), 4u) << "neither a swell is a stroke, nor is a stroke lost in a tail";
    // The tail that a stroke rises over moves it by a few frames, where a fixed threshold moved a
    // stroke 5 % louder by a whole cycle of its sound.
    for (std::size_t i = 1; i < strikes.size(); ++i)
        EXPECT_NEAR(strikes[i] - strikes[i - 1], 11025, 10) << i;
}

TEST(SoundServerTest, ItsMonitorHearsTheOnsetsToTheSampleAndSurvivesARestart) {
    SoundServer server;
    if (!server.IsUp())
        GTEST_SKIP() << server.Failure().toStdString();
    const QTemporaryDir folder;
    const QString path = folder.filePath("clicks.wav");
    Clicks().Write(path);

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first start" : "after a restart");
        const SoundServer::Recording heard = server.Record();
        Play(server, path);
        const auto onsets = heard.Onsets();
        ASSERT_EQ(onsets.size(), 3u);
        EXPECT_EQ(onsets[1].frame - onsets[0].frame, 13230);
        EXPECT_EQ(onsets[2].frame - onsets[1].frame, 13230);
        EXPECT_LT(onsets[0].heardAt, onsets[1].heardAt);
        const auto gaps = heard.Gaps(0.25);
        const auto between = std::find_if(gaps.begin(), gaps.end(),
                                          [&](const auto& gap) { return gap.end == onsets[1].frame; });
        ASSERT_NE(between, gaps.end());
        EXPECT_EQ(between->begin, onsets[0].frame + 441);
        server.Restart();
        EXPECT_TRUE(server.IsUp());
    }

    server.Stop();
    EXPECT_FALSE(server.IsUp());
    server.Continue();
    EXPECT_TRUE(server.IsUp());
    server.Kill();
    EXPECT_THROW(server.Record(), std::runtime_error);
}

} // namespace
