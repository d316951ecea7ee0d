/*
 * Turns a recording, or a click computed from scratch, into a short sample at the output rate. The
 * editing methods change `frames` in place, each building on the one before. Write labels its file
 * with the output rate whatever `rate` says, so a recording has to pass through Tune first. Frames
 * are handed to the audio libraries as plain interleaved floats, so Frame must stay two floats,
 * left then right.
 */
#include "sounds/Clip.h"

#include "common/Tool.h"

#include <sndfile.hh>
#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

// One hundredth of the peak.
constexpr double attackDb = -40;
constexpr double fadedShare = 0.3;

float Gain(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

// The louder side counts, and both sides are scaled alike, so the stereo balance survives.
float Level(Clip::Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

void Scale(Clip::Frame& frame, float gain) {
    frame.left *= gain;
    frame.right *= gain;
}

} // namespace

Clip Clip::Read(const QString& path) {
    SndfileHandle file(path.toStdString());
    if (file.error() != SF_ERR_NO_ERROR)
        Tool::Fail("Cannot read " + path + ": " + file.strError());
    const int channels = file.channels();
    std::vector<float> values(file.frames() * channels);

    Clip clip;
    clip.rate = file.samplerate();
    // Sized by what was really read, so a short read leaves no silent tail.
    clip.frames.resize(file.readf(values.data(), file.frames()));
    // With one channel both indices are the same and the sound goes to both sides; with more than
    // two, the first and last are taken.
    for (std::size_t i = 0; i < clip.frames.size(); ++i)
        clip.frames[i] = {values[i * channels], values[i * channels + channels - 1]};
    // Silence has no attack to find, and Normalise would divide by zero.
    if (clip.Peak() == 0)
        Tool::Fail(path + " is silent");
    return clip;
}

Clip Clip::MetronomeClick() {
    struct Mode {
        double hertz;
        double level;
        double decaySeconds;
    };
    static constexpr Mode modes[] = {
        {820, 0.3, 0.008}, {1680, 1, 0.014}, {2590, 0.55, 0.009}, {4150, 0.35, 0.004}, {6900, 0.25, 0.0015}};

    Clip clip;
    // 3969 frames, or 90 ms. The slowest mode has by then fallen to about 0.2 percent.
    clip.frames.resize(outputRate * 9 / 100);
    for (std::size_t i = 0; i < clip.frames.size(); ++i) {
        const double time = static_cast<double>(i) / outputRate;
        float value = 0;
        for (const Mode& mode : modes)
            value += mode.level * std::sin(2 * pi * mode.hertz * time) * std::exp(-time / mode.decaySeconds);
        clip.frames[i] = {value, value};
    }
    clip.FadeOut();
    clip.Normalise(-4);
    return clip;
}

void Clip::TrimStart() {
    // The peak itself exceeds this, so a clip with any sound is never emptied.
    const float threshold = Peak() * Gain(attackDb);
    frames.erase(frames.begin(), std::find_if(frames.begin(), frames.end(),
                                              [threshold](Frame frame) { return Level(frame) > threshold; }));
}

void Clip::Tune(double semitones, double maxSeconds) {
    // Claiming a faster rate raises the pitch: 12 semitones double it, so the result is an octave
    // higher and half as long.
    const double playedRate = rate * std::exp2(semitones / 12);
    // The buffer's size is what limits the length.
    std::vector<Frame> tuned(std::lround(maxSeconds * outputRate));
    std::size_t made = 0;
    if (const soxr_error_t error =
            soxr_oneshot(playedRate, outputRate, 2, frames.data(), frames.size(), nullptr, tuned.data(),
                         tuned.size(), &made, nullptr, nullptr, nullptr))
        Tool::Fail(QStringLiteral("Cannot resample: ") + error);
    // Drops the unused end, over which FadeOut would otherwise spend its fade.
    tuned.resize(made);
    frames = std::move(tuned);
    rate = outputRate;
}

void Clip::FadeOut() {
    const long length = std::lround(fadedShare * static_cast<double>(frames.size()));
    // Counts back from the last frame, which becomes 0. Of 1000 frames the last 300 fade, and the
    // one 150 from the end is halved.
    for (long left = 0; left < length; ++left)
        Scale(frames.rbegin()[left], 0.5 - 0.5 * std::cos(pi * left / length));
}

void Clip::Normalise(double peakDbfs) {
    const float gain = Gain(peakDbfs) / Peak();
    for (Frame& frame : frames)
        Scale(frame, gain);
}

void Clip::Write(const QString& path) const {
    Tool::WriteFile(path, [this](const QString& temporary) {
        SndfileHandle file(temporary.toStdString(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2,
                           outputRate);
        // Needs at least one frame. A count that falls short, as on a full disk, is reported as a
        // failure.
        return file.writef(&frames.front().left, std::ssize(frames)) == std::ssize(frames);
    });
}

float Clip::Peak() const {
    float peak = 0;
    for (const Frame frame : frames)
        peak = std::max(peak, Level(frame));
    return peak;
}
