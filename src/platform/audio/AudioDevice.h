#pragma once

#include <cstdint>

class Mixer;

/// The sound card, which pulls from a mixer on its own thread for as long as this lives.
class AudioDevice {
public:
    /// What the output asks for at a time. A sound server keeps up with 512 frames (11.6 ms) while the
    /// app draws, plays and captures; with less, it leaves gaps of silence.
    static constexpr int bufferFrames = 512;

    /// Throws std::runtime_error when there is none.
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// What the output was given, which may differ from bufferFrames.
    int BufferFrames() const { return obtainedFrames; }

private:
    std::uint32_t id = 0;
    int obtainedFrames = bufferFrames;
};
