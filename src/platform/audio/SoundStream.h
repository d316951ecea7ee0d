#pragma once

#include "platform/audio/Sample.h"
#include "platform/storage/CaptureReader.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

/// A sound too long to hold, a capture of an hour, read from its file as it plays. A thread of
/// its own keeps a ring of a few seconds filled, so that memory stays the same whatever the length.
///
/// Any thread may open it and the main thread frees it. The mixer alone pulls from it, and that side
/// never waits, allocates or touches the file: when the reader falls behind it hears silence.
class SoundStream {
public:
    /// About three seconds at the mixer's rate.
    static constexpr std::size_t ringFrames = std::size_t(1) << 17;

    /// Reads the header and the first seconds, then starts the reader. Throws std::runtime_error when
    /// the file is missing, damaged or empty, or not of the mixer's rate (`frameRate`).
    static std::unique_ptr<SoundStream> Open(const std::string& path, int frameRate);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    std::int64_t FrameCount() const { return frameCount; }
    int FrameRate() const { return frameRate; }

    /// The mixer's thread: copies the next frames into `frames`, as many as have been read, and gives
    /// their count.
    std::size_t Pull(std::span<Sample::Frame> frames);
    /// For a mix that is rendered faster than it plays, and so can wait where a sound card would hear a
    /// gap: until that many frames, or all that are left, can be pulled.
    void AwaitFrames(std::size_t count);
    /// The mixer's thread: every frame that the file holds has been pulled, or the file failed.
    bool Ended() const;

    /// Queued or sounding in a mixer. The stream may be freed only while there are none.
    mutable std::atomic<int> users = 0;

private:
    explicit SoundStream(const std::string& path);
    /// Reads as much as the ring has room for; false at the end of the file.
    bool Fill();
    void Read();

    CaptureReader file;
    std::int64_t frameCount;
    int frameRate;
    std::vector<Sample::Frame> ring;
    std::vector<CaptureReader::Frame> piece;
    /// Frames written into the ring and pulled out of it since the start; they only grow.
    std::atomic<std::uint64_t> written = 0;
    std::atomic<std::uint64_t> pulled = 0;
    std::atomic<bool> atEnd = false;

    /// Between the reader and whoever frees the stream, never the mixer.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable filled;
    bool quit = false;
    /// Someone awaits frames.
    bool wanted = false;
    std::thread reader;
};
