#pragma once

#include <memory>

class Mixer;

/// The default sound output, which pulls from a mixer on its own thread for as long as this lives.
///
/// A thread of its own opens the output and watches it. When there is none, or it is lost (the server
/// restarts, the card goes) or stalls, it tries again about once a second, and in the meantime it pulls
/// the mix itself at the same pace, so that streams, orders and the tap run on as if it were heard. Each
/// loss and each recovery is one line in the log. Ending it never waits long, whatever the output does.
class AudioDevice {
public:
    /// What the output asks for at a time. A sound server keeps up with 1024 frames (23 ms) while the
    /// app draws, plays and captures on a busy machine; with 512 it left gaps of silence there, and
    /// with 128 on any.
    static constexpr int bufferFrames = 1024;

    explicit AudioDevice(Mixer& mixer);
    /// Within a second or so: an output that does not close in that time is left to the end of the process.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Whether the mix reaches an output now, rather than being pulled by the thread alone.
    bool IsPlaying() const;

    struct Shared;

private:
    std::shared_ptr<Shared> shared;
};
