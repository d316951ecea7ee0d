#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Reads the samples of a saved capture back, a piece at a time, for its playback: the file that
/// CaptureWriter makes, 16-bit PCM of one or two channels behind a header of 44 bytes.
///
/// Plain C++ without Qt, since a thread of the sound output reads it. One thread at a time.
class CaptureReader {
public:
    struct Frame {
        std::int16_t left;
        std::int16_t right;
    };

    static constexpr int headerSize = 44;

    /// Throws std::runtime_error when the file is missing, is no such capture, or holds no frame. A
    /// file cut short counts as long as its whole frames.
    explicit CaptureReader(const std::string& path);
    ~CaptureReader();
    CaptureReader(const CaptureReader&) = delete;
    CaptureReader& operator=(const CaptureReader&) = delete;

    int Channels() const { return channels; }
    int FrameRate() const { return frameRate; }
    std::int64_t FrameCount() const { return frameCount; }

    /// Reads the next frames into `frames`, a mono one on both sides, and gives their count: fewer
    /// only at the end, or where the file can no longer be read.
    std::size_t Read(std::span<Frame> frames);

private:
    [[noreturn]] void Fail(const std::string& reason);

    std::string path;
    int file = -1;
    int channels = 0;
    int frameRate = 0;
    std::int64_t frameCount = 0;
    std::int64_t framesRead = 0;
};
