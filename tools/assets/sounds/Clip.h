#pragma once

#include <QString>

#include <vector>

/// A stereo sound in the making.
struct Clip {
    struct Frame {
        float left = 0;
        float right = 0;
    };

    static constexpr int outputRate = 44100;

    std::vector<Frame> frames;
    double rate = outputRate;

    /// Throws when the file is unreadable or silent.
    static Clip Read(const QString& path);
    /// A struck wood block, pitched above the drums and below the cymbals.
    static Clip MetronomeClick();

    /// Drops what precedes the attack, which the player would hear as latency.
    void TrimStart();
    /// Resamples to the output rate, that much higher, and keeps no more than `maxSeconds`.
    void Tune(double semitones, double maxSeconds);
    /// Some recordings end abruptly, and so does every cut.
    void FadeOut();
    void Normalise(double peakDbfs);

    /// As a 16-bit WAV file.
    void Write(const QString& path) const;

private:
    float Peak() const;
};
