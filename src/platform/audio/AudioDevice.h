#pragma once

#include <cstdint>

class Mixer;

/// The sound card, which pulls from a mixer on its own thread for as long as this lives.
class AudioDevice {
public:
    /// Throws std::runtime_error when there is none.
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    std::uint32_t id = 0;
};
