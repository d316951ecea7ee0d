#pragma once

#include <cstdint>

class Mixer;

/// The sound card, which pulls from a mixer on its own thread for as long as this lives.
class AudioDevice {
public:
    /// What the output asks for at a time. A sound server keeps up with 1024 frames (23 ms) while the
    /// app draws, plays and captures on a busy machine; with 512 it left gaps of silence there, and
    /// with 128 on any.
    static constexpr int bufferFrames = 1024;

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
