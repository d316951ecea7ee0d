/*
 * Makes, loads, stores and measures interleaved stereo samples, in which even indexes belong to
 * the left channel and odd ones to the right. Seconds turn into value counts through one rounding
 * helper, so made and sliced sounds hold whole frames. The measurements only read the samples and
 * can run in any order. Strike detection is the most involved: it keeps a sliding maximum of what
 * sounded before each frame.
 */
#include "support/Sound.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>
#include <numeric>

namespace {

constexpr int frameRate = 44100;

// For `right` the comparison holds when both sides are false, as for index 3, which is odd.
bool Holds(Sound::Channel channel, std::size_t index) {
    return channel == Sound::Channel::both || (index % 2 == 0) == (channel == Sound::Channel::left);
}

// Rounds to whole frames before doubling, so a cut never parts left from right. `seconds` must not
// be negative, as the unsigned count would wrap.
std::size_t ValueCount(double seconds) {
    return 2 * static_cast<std::size_t>(std::lround(seconds * frameRate));
}

} // namespace

Sound Sound::Sine(double hertz, double seconds, float level) {
    Sound sound;
    for (std::size_t frame = 0; frame < ValueCount(seconds) / 2; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / frameRate;
        sound.values.insert(sound.values.end(), 2, level * static_cast<float>(std::sin(phase)));
    }
    return sound;
}

Sound Sound::Constant(double seconds, float level) {
    return {std::vector(ValueCount(seconds), level)};
}

Sound Sound::Read(const QString& path) {
    SndfileHandle file(path.toStdString());
    if (file.error() != SF_ERR_NO_ERROR || file.channels() != 2 || file.samplerate() != frameRate)
        throw std::runtime_error(path.toStdString() + " is not a stereo sound at 44.1 kHz");
    Sound sound{std::vector<float>(2 * file.frames())};
    file.readf(sound.values.data(), file.frames());
    return sound;
}

void Sound::Write(const QString& path) const {
    // The temporary handle closes the file at the end of the statement, so it is complete on
    // return.
    SndfileHandle(path.toStdString(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, frameRate)
        .writef(values.data(), FrameCount());
}

double Sound::Seconds() const {
    return static_cast<double>(FrameCount()) / frameRate;
}

// Times past the end are cut to the end; `fromSeconds` must not lie after `toSeconds`.
Sound Sound::Slice(double fromSeconds, double toSeconds) const {
    const auto at = [this](double seconds) {
        return values.begin() + std::min(ValueCount(seconds), values.size());
    };
    return {{at(fromSeconds), at(toSeconds)}};
}

float Sound::Peak(Channel channel) const {
    float peak = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        peak = std::max(peak, Holds(channel, i) ? std::abs(values[i]) : 0);
    return peak;
}

double Sound::Rms(Channel channel) const {
    double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        sum += Holds(channel, i) ? values[i] * values[i] : 0;
    // Divides by the number of values summed; the 1 makes an empty sound give 0.
    return std::sqrt(sum / std::max(1, channel == Channel::both ? 2 * FrameCount() : FrameCount()));
}

float Sound::LargestStep() const {
    float largest = 0;
    // Two values back is the same channel one frame earlier.
    for (std::size_t i = 2; i < values.size(); ++i)
        largest = std::max(largest, std::abs(values[i] - values[i - 2]));
    return largest;
}

// Reads the left channel alone. Rises at frames 100, 200 and 300 span two periods in 200 frames,
// so 2 * 44100 / 200 gives 441 Hz.
double Sound::Frequency() const {
    std::vector<int> rises;
    for (int frame = 1; frame < FrameCount(); ++frame) {
        if (values[2 * frame - 2] < 0 && values[2 * frame] >= 0)
            rises.push_back(frame);
    }
    return rises.size() < 2
               ? 0
               : static_cast<double>(rises.size() - 1) * frameRate / (rises.back() - rises.front());
}

std::vector<double> Sound::Onsets(float threshold, double gap) const {
    std::vector<double> onsets;
    // Lets a sound that is loud from frame 0 count as an onset.
    double lastLoud = -gap;
    for (int frame = 0; frame < FrameCount(); ++frame) {
        if (std::max(std::abs(values[2 * frame]), std::abs(values[2 * frame + 1])) < threshold)
            continue;
        const double time = static_cast<double>(frame) / frameRate;
        // Each loud frame renews `lastLoud`, so the gap runs from the last loud frame, not from
        // the last onset.
        if (time - std::exchange(lastLoud, time) >= gap)
            onsets.push_back(time);
    }
    return onsets;
}

std::vector<int> Sound::Strikes(float threshold, float rise, double spacing) const {
    // A strike rises within a few milliseconds; it is weighed against what sounded before its rise.
    constexpr int riseFrames = frameRate / 200;
    constexpr int lookBack = frameRate / 50;
    constexpr int peakFrames = frameRate / 100;
    const auto spacingFrames = static_cast<int>(std::ceil(spacing * frameRate));
    const auto level = [this](int frame) {
        return std::max(std::abs(values[2 * frame]), std::abs(values[2 * frame + 1]));
    };
    std::vector<int> strikes;
    // Of the frames from 20 ms to 5 ms before, those that no later one reaches, loudest first.
    std::deque<int> loudest;
    for (int frame = 0; frame < FrameCount(); ++frame) {
        if (const int entering = frame - riseFrames; entering >= 0) {
            // Levels fall from front to back, so the front is the loudest. At frame 1000 the
            // window spans frames 118 to 780.
            while (!loudest.empty() && level(loudest.back()) <= level(entering))
                loudest.pop_back();
            loudest.push_back(entering);
        }
        while (!loudest.empty() && loudest.front() < frame - lookBack)
            loudest.pop_front();
        const float before = loudest.empty() ? 0 : level(loudest.front());
        const float now = level(frame);
        if (now < threshold || now < rise * before ||
            (!strikes.empty() && frame - strikes.back() < spacingFrames))
            continue;
        // Placed where it reaches a quarter of its peak, which a louder or softer stroke of the same
        // sound reaches at the same point of its rise, wherever a fixed threshold cuts it.
        const int end = std::min(FrameCount(), frame + peakFrames);
        float peak = 0;
        for (int i = frame; i < end; ++i)
            peak = std::max(peak, level(i));
        int place = std::max(0, frame - riseFrames);
        // Ends at the peak at the latest, given a `rise` of at least 1, since the peak is then no
        // lower than `before`. With a peak of 0.8 and 0.05 before, it stops at 0.2.
        while (level(place) < std::max(peak / 4, before))
            ++place;
        // `place` can lie earlier than `frame`, so the spacing is checked again.
        if (strikes.empty() || place - strikes.back() >= spacingFrames)
            strikes.push_back(place);
    }
    return strikes;
}

double Sound::Likeness(const Sound& other) const {
    const auto count = static_cast<std::ptrdiff_t>(std::min(values.size(), other.values.size()));
    const auto dot = [count](const Sound& a, const Sound& b) {
        return std::inner_product(a.values.begin(), a.values.begin() + count, b.values.begin(), 0.0);
    };
    // Dividing by this cancels the level of both sounds; an inverted copy gives -1, and silence
    // gives 0.
    const double energy = std::sqrt(dot(*this, *this) * dot(other, other));
    return energy > 0 ? dot(*this, other) / energy : 0;
}
