#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A sound in memory, as 16-bit stereo. Its content never changes, so any thread may read it.
class Sample {
public:
    struct Frame {
        std::int16_t left;
        std::int16_t right;
    };

    /// Silent frames on both sides, which let the mixer read past the ends without a test.
    static constexpr int padding = 64;
    static constexpr int highestFrameRate = 192000;

    Sample(std::span<const Frame> content, int frameRate);

    /// Throws std::runtime_error when the file is missing, damaged or empty.
    static std::unique_ptr<Sample> Read(const std::string& path);

    const Frame* Frames() const { return frames.data() + padding; }
    std::int64_t FrameCount() const { return std::ssize(frames) - 2 * padding; }
    int FrameRate() const { return frameRate; }

    /// Plays that are queued or sounding. The sample may be freed only while there are none.
    mutable std::atomic<int> users = 0;

private:
    std::vector<Frame> frames;
    int frameRate;
};
