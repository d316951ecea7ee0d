#pragma once

#include "support/Sound.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// A sound server of the test's own, with one silent sink whose monitor the test records. Clients of this
/// process, and children started with `Environment()`, reach it and no other. It can be killed, started
/// again on the same address, stopped and continued, and it ends with this object.
///
///     SoundServer server;
///     if (!server.IsUp())
///         GTEST_SKIP() << server.Failure();
///     SoundServer::Recording heard = server.Record();
class SoundServer {
public:
    using Clock = std::chrono::steady_clock;

    /// Frames per second of the sink, and so of a recording.
    static constexpr int frameRate = 44100;

    /// What the monitor of the sink heard, from the moment of `Record` on, in stereo.
    class Recording {
    public:
        struct Onset {
            /// From the first frame of the recording.
            qint64 frame = 0;
            double seconds = 0;
            /// When the frame reached the sink, within a few milliseconds.
            Clock::time_point heardAt;
        };
        /// A run of silence, in frames: from `begin` up to `end`.
        struct Gap {
            qint64 begin = 0;
            qint64 end = 0;
            double Seconds() const { return static_cast<double>(end - begin) / frameRate; }
        };

        Recording(Recording&&) noexcept;
        Recording& operator=(Recording&&) noexcept;
        ~Recording();

        /// All that arrived so far.
        Sound Heard() const;
        qint64 FrameCount() const;
        double Seconds() const { return static_cast<double>(FrameCount()) / frameRate; }
        /// Where the level passes `threshold` after at least `gap` seconds below it.
        std::vector<Onset> Onsets(float threshold = 0.01f, double gap = 0.05) const;
        /// Where sounds strike, as Sound::Strikes finds them.
        std::vector<Onset> Strikes(float threshold = 0.1f, float rise = 2, double spacing = 0.03) const;
        /// Runs below `threshold` of at least `atLeast` seconds, the one still running included.
        std::vector<Gap> Gaps(double atLeast, float threshold = 0.001f) const;
        /// When that frame reached the sink, from the arrival of the block that held it.
        Clock::time_point TimeOf(qint64 frame) const;
        /// Whether the recorder is gone, as it goes with its server.
        bool HasEnded() const;

    private:
        friend class SoundServer;
        struct Shared;
        Recording(const QStringList& command, const std::vector<std::string>& environment);

        std::shared_ptr<Shared> shared;
    };

    /// Starts it. Whether that worked says IsUp.
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    bool IsUp() const { return pid > 0 && !stopped; }
    /// Why it did not start, with what the server said.
    QString Failure() const { return failure; }
    /// Where a client connects, as `unix:<path>`.
    QString Address() const;
    /// What a child process needs to reach this server alone, as NAME=value.
    QStringList Environment() const;

    /// Starts it again after Kill, on the same address; throws if it does not come up.
    void Start();
    /// At once, as a crash would (it also ends a stopped one).
    void Kill();
    void Restart() {
        Kill();
        Start();
    }
    /// Freezes it, as a stalled server is, and lets it run on.
    void Stop();
    void Continue();

    /// From now on; throws if the recorder cannot connect.
    Recording Record() const;
    /// The server's own log, for a failure's message.
    QString ServerLog() const;

private:
    bool Launch();
    std::vector<std::string> ChildEnvironment() const;

    QTemporaryDir folder;
    QString socketPath;
    QString failure;
    int pid = 0;
    bool stopped = false;
    std::optional<QByteArray> serverBefore;
    std::optional<QByteArray> configBefore;
};
