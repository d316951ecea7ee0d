#pragma once

#include <QString>

#include <vector>

/// Stereo sound at 44.1 kHz, and what tests measure in it.
struct Sound {
    enum class Channel { left, right, both };

    /// Interleaved.
    std::vector<float> values;

    static Sound Sine(double hertz, double seconds, float level);
    static Sound Constant(double seconds, float level);
    static Sound Read(const QString& path);
    /// As a 16-bit WAV file.
    void Write(const QString& path) const;

    int FrameCount() const { return static_cast<int>(values.size() / 2); }
    double Seconds() const;
    Sound Slice(double fromSeconds, double toSeconds) const;

    float Peak(Channel channel = Channel::both) const;
    double Rms(Channel channel = Channel::both) const;
    /// The largest difference between two neighbouring frames: a click shows here.
    float LargestStep() const;
    /// Of a plain tone, in hertz, from its zero crossings.
    double Frequency() const;
    /// The times at which the level passes `threshold` after at least `gap` seconds below it.
    std::vector<double> Onsets(float threshold = 0.01f, double gap = 0.05) const;
    /// The frames at which a sound strikes: the level passes `threshold` and at least `rise` times the
    /// loudest of the 20 ms to 5 ms before, at least `spacing` seconds after the strike before; each is
    /// placed where it reaches a quarter of its peak of the next 10 ms. Unlike Onsets it finds a stroke
    /// over the tail of the one before, counts no tail that wavers about the threshold, and places
    /// strokes of one sound alike whatever their levels.
    std::vector<int> Strikes(float threshold = 0.1f, float rise = 2, double spacing = 0.03) const;
    /// The correlation of both sounds from their first frames: 1 for the same one at any level.
    double Likeness(const Sound& other) const;
};
