#include "support/SoundServer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
