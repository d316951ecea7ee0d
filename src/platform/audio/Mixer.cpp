/*
 * Mixes sample voices and one pulled stream into interleaved stereo. Play, Stop and their kin only
 * put orders into queues; Render takes them out, obeys what is due and keeps the rest sorted by
 * frame. With a clock reading, Render first estimates how frames and seconds line up and mixes
 * unheard what the output skipped. Blocks are split into runs at due orders, and each run sums the
 * voices and the stream, then passes the limiter. A count in `users` holds a sample or stream from
 * its order until the mixer lets go of it.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>

namespace {

constexpr int stopFrames = 88;          // 2 ms
constexpr int volumeRampFrames = 441;   // 10 ms
constexpr float limiterKnee = 0.89126f; // just above -1 dBFS
constexpr std::size_t orderCapacity = 4096;
constexpr std::size_t streamOrderCapacity = 16;
constexpr std::size_t tapCapacity = 6 * Mixer::frameRate / Mixer::blockFrames;
/// The tap holds no more than this, so frames further behind are passed over unmixed.
constexpr std::int64_t longestCatchUp = 6 * Mixer::frameRate;
/// The clock's average forgets calls this far back, and so follows an output that runs a little fast.
constexpr std::int64_t clockMemory = 1024;

// Four lanes, which the compiler maps to SSE or NEON.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Words = std::uint32_t __attribute__((vector_size(16)));

/// Also turns NaN into `low`.
float Bounded(float value, float low, float high) {
    // A comparison with NaN is false, so the test has to stay this way round for NaN to end as
    // `low`.
    return value > low ? std::min(value, high) : low;
}

Mixer::Levels Bounded(Mixer::Levels levels) {
    return {Bounded(levels.left, 0, 1), Bounded(levels.right, 0, 1)};
}

/// Leaves all below the knee alone and bends the rest smoothly towards full scale.
float Limit(float value) {
    const float excess = std::abs(value) - limiterKnee;
    if (excess <= 0)
        return value;
    // The curve leaves the knee with slope 1, so there is no kink, and nears 1 without passing it:
    // an input of 1.0 has an excess equal to the room and gives the knee plus half the room, about
    // 0.946.
    constexpr float room = 1 - limiterKnee;
    return std::copysign(limiterKnee + room * excess / (room + excess), value);
}

/// The four frames from `index` - 1 on, one to a lane.
Ints Window(const Sample& sample, std::uint64_t index) {
    Ints window;
    // At index 0 this reads one frame before Frames(), so a sample needs a readable frame there as
    // well as some after its end. The copy puts no demand on alignment.
    std::memcpy(&window, sample.Frames() + index - 1, sizeof window);
    return window;
}

/// The same for a sample whose start follows its end.
Ints LoopedWindow(const Sample& sample, std::uint64_t index) {
    std::array<Sample::Frame, 4> frames{};
    // With 10 frames, index 9 gives frames 8, 9, 0 and 1. At index 0 the first lane stays silent,
    // since the unsigned index - 1 would wrap around.
    for (std::uint64_t i = index == 0 ? 1 : 0; i < frames.size(); ++i)
        frames[i] = sample.Frames()[(index + i - 1) % sample.FrameCount()];
    return std::bit_cast<Ints>(frames);
}

// Takes one window for each of four output frames and gives one vector for each place in the
// window, so that a single weight vector serves all four outputs.
std::array<Ints, 4> Transposed(Ints a, Ints b, Ints c, Ints d) {
    const Ints abLow = __builtin_shufflevector(a, b, 0, 4, 1, 5);
    const Ints abHigh = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const Ints cdLow = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const Ints cdHigh = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    return {__builtin_shufflevector(abLow, cdLow, 0, 1, 4, 5),
            __builtin_shufflevector(abLow, cdLow, 2, 3, 6, 7),
            __builtin_shufflevector(abHigh, cdHigh, 0, 1, 4, 5),
            __builtin_shufflevector(abHigh, cdHigh, 2, 3, 6, 7)};
}

static_assert(std::endian::native == std::endian::little, "A frame's left value is its low half.");

Floats LeftOf(Ints frames) {
    // The shift up is unsigned to drop the right value without signed overflow; the signed shift
    // down then restores the sign, so a low half of 0xFFFF becomes -1.
    return __builtin_convertvector((Ints)((Words)frames << 16) >> 16, Floats);
}

Floats RightOf(Ints frames) {
    return __builtin_convertvector(frames >> 16, Floats);
}

void AddTo(float* sum, Floats values) {
    Floats total;
    std::memcpy(&total, sum, sizeof total);
    total += values;
    std::memcpy(sum, &total, sizeof total);
}

/// Adds a voice to the sums, four frames at a time, by Catmull-Rom interpolation. The last group may
/// run up to three frames over: into a sample's silent padding, or into sums that are not used.
template <auto ReadWindow, typename Voice>
void Interpolate(const Voice voice, int frameCount, float* left, float* right) {
    constexpr float fullScale = 32768;
    const Sample& sample = *voice.sample;
    // Positions and steps are fixed point, with whole frames in the upper 32 bits and the fraction
    // in the lower 32.
    const std::uint64_t step = voice.step;
    std::uint64_t position = voice.position;
    // Only the low halves are kept here, and they may wrap: the carry into whole frames is made by
    // the 64-bit sums that choose the windows.
    Words fraction =
        static_cast<std::uint32_t>(position) + Words{0, 1, 2, 3} * static_cast<std::uint32_t>(step);
    Floats rampLeft = static_cast<float>(voice.rampFrames) - Floats{0, 1, 2, 3};

    for (int i = 0; i < frameCount; i += 4) {
        const auto [p0, p1, p2, p3] = Transposed(
            ReadWindow(sample, position >> 32), ReadWindow(sample, (position + step) >> 32),
            ReadWindow(sample, (position + 2 * step) >> 32), ReadWindow(sample, (position + 3 * step) >> 32));
        // Dropping 8 bits leaves 24, which a float holds exactly and which cannot turn negative as
        // a signed lane. So t runs from 0 to just below 1.
        const Floats t = __builtin_convertvector((Ints)(fraction >> 8), Floats) * 0x1p-24f;
        // The weights add up to 1. At t = 0 they are 0, 1, 0, 0 and give the frame itself; at t =
        // 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625.
        const Floats w0 = ((1.0f - 0.5f * t) * t - 0.5f) * t;
        const Floats w1 = (1.5f * t - 2.5f) * t * t + 1.0f;
        const Floats w2 = ((2.0f - 1.5f * t) * t + 0.5f) * t;
        const Floats w3 = (0.5f * t - 0.5f) * t * t;
        // Held at zero once the ramp is over, so the gain then rests exactly on the target.
        const Floats ramp = rampLeft > 0 ? rampLeft : Floats{};

        AddTo(left + i, (w0 * LeftOf(p0) + w1 * LeftOf(p1) + w2 * LeftOf(p2) + w3 * LeftOf(p3)) *
                            (voice.target.left / fullScale + voice.slope.left / fullScale * ramp));
        AddTo(right + i, (w0 * RightOf(p0) + w1 * RightOf(p1) + w2 * RightOf(p2) + w3 * RightOf(p3)) *
                             (voice.target.right / fullScale + voice.slope.right / fullScale * ramp));
        position += 4 * step;
        fraction += static_cast<std::uint32_t>(4 * step);
        rampLeft -= 4;
    }
}

} // namespace

// Starts from the level that a running ramp has reached, so a new order makes no jump. The slope
// is the distance from the target for each frame still to go: fading from 1 to 0 over 88 frames,
// the level is 0.5 with 44 left. `frames` must be above zero.
void Mixer::Voice::RampTo(Levels levels, int frames) {
    const auto toGo = static_cast<float>(rampFrames);
    const Levels now{target.left + slope.left * toGo, target.right + slope.right * toGo};
    const auto length = static_cast<float>(frames);
    target = levels;
    slope = {(now.left - levels.left) / length, (now.right - levels.right) / length};
    rampFrames = frames;
}

void Mixer::Voice::BeginStop() {
    // At position 0 nothing has been heard, so there is nothing to fade. Otherwise Mix frees the
    // voice when the ramp runs out.
    if (position == 0)
        return Free();
    stopping = true;
    RampTo({}, stopFrames);
}

void Mixer::Voice::Free() {
    // A null sample marks the slot as free, so this may run just once for each count taken.
    // Release order keeps the mixer's reads of the sample ahead of the drop in the count.
    std::exchange(sample, nullptr)->users.fetch_sub(1, std::memory_order_release);
}

// Every stream can be fading out while as many new ones sound.
Mixer::Mixer(int streamCount)
    : streamCount(streamCount), voices(2 * streamCount), orders(orderCapacity), tap(tapCapacity),
      streamOrders(streamOrderCapacity) {}

void Mixer::PlayStream(SoundStream& played, Levels levels) {
    // Counted before the order is queued, so that the stream is held while it waits. A full queue
    // gives the count back and the stream does not play.
    played.users.fetch_add(1, std::memory_order_relaxed);
    if (!streamOrders.try_enqueue({&played, Bounded(levels)}))
        played.users.fetch_sub(1, std::memory_order_release);
}

void Mixer::Play(int stream, const Sample& sample, Levels levels, int priority, int loop, float rate,
                 std::int64_t due) {
    // Frames of the sample per output frame. A sample at half the mixer's rate, played at rate 1,
    // steps by 0.5, stored as 0x80000000.
    const double step =
        static_cast<double>(Bounded(rate, lowestRate, highestRate)) * sample.FrameRate() / frameRate;
    sample.users.fetch_add(1, std::memory_order_relaxed);
    Voice voice{.sample = &sample,
                .stream = stream,
                .priority = priority,
                .loop = loop,
                .step = static_cast<std::uint64_t>(step * 0x1p32),
                .target = Bounded(levels)};
    // Once queued, the count belongs to the order and passes on to the voice; on a full queue it
    // is returned here and the sound is dropped.
    if (!orders.try_enqueue({Order::Kind::play, voice, due}))
        voice.Free();
}

void Mixer::SetVolume(int stream, Levels levels) {
    orders.try_enqueue({Order::Kind::setVolume, {.stream = stream, .target = Bounded(levels)}});
}

void Mixer::Stop(int stream, std::int64_t due) {
    orders.try_enqueue({Order::Kind::stop, {.stream = stream}, due});
}

// Reaches only what still waits for its frame; a voice that already sounds plays on.
void Mixer::TakeBack(int stream) {
    orders.try_enqueue({Order::Kind::takeBack, {.stream = stream}});
}

void Mixer::StopAll(const Sample& sample) {
    // The sample serves only for comparing addresses, so this order takes no count on it.
    orders.try_enqueue({Order::Kind::stopAll, {.sample = &sample}});
}

std::int64_t Mixer::FrameAt(double seconds) const {
    // The frame that matches second 0 of the clock, as Follow last estimated it. Without an
    // estimate, `atOnce` is handed on.
    const std::int64_t zero = origin.load(std::memory_order_relaxed);
    return zero == atOnce ? atOnce : zero + std::llround(seconds * frameRate);
}

void Mixer::Render(std::span<float> output) {
    for (Order order; orders.try_dequeue(order);)
        Take(order);
    for (StreamOrder order; streamOrders.try_dequeue(order);) {
        if (order.stream) {
            // A new stream replaces the old one at once, without a fade, and a fade under way is
            // cancelled.
            if (stream)
                stream->users.fetch_sub(1, std::memory_order_release);
            stream = order.stream;
            streamLevels = order.levels;
            streamFade = 0;
        } else if (stream && streamFade == 0) {
            // Begun only once, so that a second stop does not start the fade over.
            streamFade = stopFrames;
        }
    }
    while (output.size() >= 2) {
        const std::size_t size = std::min<std::size_t>(output.size(), 2 * blockFrames);
        RenderBlock(output.first(size));
        output = output.subspan(size);
    }
}

void Mixer::Render(std::span<float> output, double seconds) {
    // Must come before CatchUp, which moves the position that is compared with the clock. Orders
    // are taken in between, so that one due within the missed time still starts at its own frame
    // and is the right way in when heard.
    const std::int64_t behind = Follow(seconds);
    for (Order order; orders.try_dequeue(order);)
        Take(order);
    CatchUp(behind);
    Render(output);
}

void Mixer::Take(const Order& order) {
    if (order.kind == Order::Kind::takeBack)
        return Withdraw(order);
    // With no room left to wait, an order is obeyed early rather than lost.
    if (order.due <= position || waitingCount == waitingCapacity)
        return Obey(order);
    const auto end = waiting.begin() + waitingCount;
    // Orders due at the same frame keep the order they came in, so a play followed by its stop
    // stays that way round.
    const auto place = std::upper_bound(waiting.begin(), end, order.due,
                                        [](std::int64_t due, const Order& other) { return due < other.due; });
    std::move_backward(place, end, end + 1);
    *place = order;
    ++waitingCount;
}

// What waits is withdrawn by a take-back and by a stop; a change of volume holds for it too.
void Mixer::Withdraw(const Order& order) {
    const auto end = waiting.begin() + waitingCount;
    const auto kept = std::remove_if(waiting.begin(), end, [&order](Order& waiter) {
        const bool meant = order.kind == Order::Kind::stopAll ? waiter.voice.sample == order.voice.sample
                                                              : waiter.voice.stream == order.voice.stream;
        // Other orders than a take-back touch only waiting plays; a take-back removes waiting
        // stops too.
        if (!meant || (order.kind != Order::Kind::takeBack && waiter.kind != Order::Kind::play))
            return false;
        if (order.kind == Order::Kind::setVolume) {
            // The voice has not begun, so it can simply start at the new level without a ramp.
            waiter.voice.target = order.voice.target;
            return false;
        }
        // Only a play holds a count on its sample; a waiting stop has none to return.
        if (waiter.kind == Order::Kind::play)
            waiter.voice.Free();
        return true;
    });
    waitingCount = static_cast<int>(kept - waiting.begin());
}

void Mixer::Obey(const Order& order) {
    if (order.kind == Order::Kind::play)
        return Begin(order.voice);
    // Waiting plays are dealt with first, or a sound stopped now would still start later.
    Withdraw(order);
    for (Voice& voice : voices) {
        const bool meant = order.kind == Order::Kind::stopAll ? voice.sample == order.voice.sample
                                                              : voice.stream == order.voice.stream;
        if (!meant || !voice.IsStream())
            continue;
        if (order.kind == Order::Kind::setVolume)
            voice.RampTo(order.voice.target, volumeRampFrames);
        else
            voice.BeginStop();
    }
}

void Mixer::Begin(Voice voice) {
    const auto lowest = [this](auto rank) {
        return std::min_element(voices.begin(), voices.end(),
                                [rank](const Voice& a, const Voice& b) { return rank(a) < rank(b); });
    };

    if (std::count_if(voices.begin(), voices.end(), std::mem_fn(&Voice::IsStream)) >= streamCount) {
        // False sorts before true, so the negated flags put streams first, then silent ones; after
        // that the lowest priority and the lowest stream number decide.
        const auto weakest = lowest(
            [](const Voice& v) { return std::tuple(!v.IsStream(), !v.IsSilent(), v.priority, v.stream); });
        // A silent stream gives way whatever its priority. Among audible ones an equal priority
        // lets the new sound in, and only a higher one turns it away.
        if (!weakest->IsSilent() && weakest->priority > voice.priority)
            return voice.Free();
        weakest->BeginStop();
    }

    // A free voice; failing that, the one whose fade is nearest its end.
    const auto place =
        lowest([](const Voice& v) { return std::tuple(v.sample != nullptr, !v.stopping, v.rampFrames); });
    // When every slot is taken, the fade in this one is cut short, and its count has to be
    // returned before the voice is overwritten.
    if (place->sample)
        place->Free();
    *place = voice;
}

// Estimates which frame matches second 0 of the clock and returns how many frames the output has
// skipped. Single readings jitter, so they are averaged, and a lag within two output buffers
// counts as jitter. With buffers of 1024, a reading 3000 below the average exceeds the slack of
// 2048 and returns 3000.
std::int64_t Mixer::Follow(double seconds) {
    const int slack = 2 * OutputBuffer();
    const double offset = static_cast<double>(position) - seconds * frameRate;
    std::int64_t behind = 0;
    // Far ahead, the clock has been set anew.
    if (clockReadings == 0 || offset > meanOrigin + frameRate) {
        meanOrigin = offset;
        clockReadings = 0;
    } else if (offset < meanOrigin - slack) {
        // What is made up brings this call back to the average, which it does not change.
        behind = std::llround(meanOrigin - offset);
        // Cancels the increment below, since this reading is left out of the average.
        --clockReadings;
    } else if (slack == 0) {
        meanOrigin = offset;
    } else {
        // A plain mean at first, the second reading weighing 1/2 and the third 1/3; from 1024
        // readings on, each new one weighs 1/1024.
        meanOrigin += (offset - meanOrigin) / static_cast<double>(std::min(clockReadings + 1, clockMemory));
    }
    ++clockReadings;
    origin.store(std::llround(meanOrigin), std::memory_order_relaxed);
    return behind;
}

void Mixer::CatchUp(std::int64_t frames) {
    // Ten seconds behind means a jump of four and six seconds mixed. Voices do not advance over
    // the jump, and orders due within it are obeyed when the mixing starts.
    if (frames > longestCatchUp)
        position += std::exchange(frames, longestCatchUp) - longestCatchUp;
    for (std::int64_t count = 0; frames > 0; frames -= count) {
        count = std::min<std::int64_t>(frames, blockFrames);
        RenderBlock(std::span(unheard).first(static_cast<std::size_t>(2 * count)));
    }
}

// The block is mixed in runs that end where a waiting order falls due.
void Mixer::RenderBlock(std::span<float> output) {
    const int frameCount = static_cast<int>(output.size() / 2);
    for (int done = 0; done < frameCount;) {
        const std::int64_t now = position + done;
        while (waitingCount > 0 && waiting[0].due <= now) {
            // Copied and removed before it is obeyed, because Obey may itself rearrange the
            // waiting orders through Withdraw.
            const Order due = waiting[0];
            std::move(waiting.begin() + 1, waiting.begin() + waitingCount, waiting.begin());
            --waitingCount;
            Obey(due);
        }
        // Whatever was due by now is gone, so each run has at least one frame and the loop moves
        // on. A block of 100 frames at position 1000 with an order due at 1040 is mixed as 40 and
        // 60.
        const std::int64_t until = waitingCount > 0 ? waiting[0].due : now + frameCount;
        const auto count = static_cast<int>(std::min<std::int64_t>(frameCount - done, until - now));
        MixFrames(output.subspan(static_cast<std::size_t>(2 * done), static_cast<std::size_t>(2 * count)));
        done += count;
    }
    position += frameCount;

    if (tapOpen.load(std::memory_order_relaxed)) {
        TapBlock block{frameCount, {}};
        std::copy(output.begin(), output.end(), block.values.begin());
        // A full tap loses the block, so that a slow reader never holds up the sound.
        tap.try_enqueue(block);
    }
}

void Mixer::MixFrames(std::span<float> output) {
    const int frameCount = static_cast<int>(output.size() / 2);
    // Cleared for each run, since voices add to the sums from index 0.
    left.fill(0);
    right.fill(0);
    for (Voice& voice : voices) {
        if (voice.sample)
            Mix(voice, frameCount);
    }
    if (stream)
        MixStream(frameCount);
    for (int i = 0; i < frameCount; ++i) {
        output[2 * i] = Limit(left[i]);
        output[2 * i + 1] = Limit(right[i]);
    }
}

void Mixer::Mix(Voice& voice, int frameCount) {
    const std::uint64_t length = static_cast<std::uint64_t>(voice.sample->FrameCount()) << 32;
    if (voice.IsSilent() && voice.rampFrames == 0) {
        // Nothing to hear, but the stream keeps its place.
    } else if (voice.loop != 0) {
        Interpolate<LoopedWindow>(voice, frameCount, left.data(), right.data());
    } else {
        // Rounded up to count each output frame that starts inside the sample: from frame 7 of 10
        // at step 2 there are two, at 7 and 9.
        const std::uint64_t framesLeft = (length - voice.position + voice.step - 1) / voice.step;
        const auto count = static_cast<int>(std::min<std::uint64_t>(frameCount, framesLeft));
        Interpolate<Window>(voice, count, left.data(), right.data());
    }

    // Advances by the whole run even if fewer frames were mixed, which carries an ending voice
    // past its length to be freed below.
    voice.position += voice.step * frameCount;
    voice.rampFrames = std::max(0, voice.rampFrames - frameCount);
    // A loop stays above zero, which marks a voice that has not sounded yet.
    for (; voice.loop != 0 && voice.position > length; voice.position -= length)
        voice.loop -= voice.loop > 0;
    // Each wrap uses up one positive loop, so loop 1 plays the sample twice, while a negative loop
    // goes on until it is stopped.
    if ((voice.loop == 0 && voice.position >= length) || (voice.stopping && voice.rampFrames == 0))
        voice.Free();
}

void Mixer::MixStream(int frameCount) {
    constexpr float fullScale = 32768;
    // May give fewer frames than asked; the rest of the run then has no stream in it.
    const std::size_t count =
        stream->Pull(std::span(streamFrames).first(static_cast<std::size_t>(frameCount)));
    for (std::size_t i = 0; i < count; ++i) {
        // Down to nothing over the fade that a stop began.
        float level = 1 / fullScale;
        // The fade carries on across runs: with 88 frames to go, frame 44 of this run is at half
        // level.
        if (streamFade > 0)
            level *= static_cast<float>(std::max(0, streamFade - static_cast<int>(i))) / stopFrames;
        left[i] += streamLevels.left * level * streamFrames[i].left;
        right[i] += streamLevels.right * level * streamFrames[i].right;
    }
    const bool faded = streamFade > 0 && (streamFade -= frameCount) <= 0;
    // A short pull alone may just mean that data is late, so the stream is let go only if it has
    // also ended, or once its fade is over.
    if (faded || (count < static_cast<std::size_t>(frameCount) && stream->Ended()))
        std::exchange(stream, nullptr)->users.fetch_sub(1, std::memory_order_release);
}
