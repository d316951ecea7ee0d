#pragma once

#include "platform/audio/Sample.h"

#include <readerwriterqueue/readerwriterqueue.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <limits>

class SoundStream;

/// Mixes streams of samples into stereo. It knows no device and no Qt.
///
/// One thread gives the orders and drains the tap; one other may call Render. They meet only in two
/// lock-free queues and the clock, and neither side allocates, frees or waits after construction.
///
/// Frames are counted from the first one rendered. An order may be due at a frame to come: it then
/// waits, and takes effect at that very frame, whatever the blocks that Render is asked for.
class Mixer {
public:
    static constexpr int frameRate = 44100;
    static constexpr int blockFrames = 128;
    /// As many orders as this can wait for their frames; any beyond are obeyed at once.
    static constexpr int waitingCapacity = 256;
    /// A due frame for an order that takes effect with the next frame rendered.
    static constexpr std::int64_t atOnce = std::numeric_limits<std::int64_t>::min();
    static constexpr float lowestRate = 0.04f;
    static constexpr float highestRate = 2.1f;

    struct Levels {
        float left = 0;
        float right = 0;
    };

    /// A piece of the final mix, interleaved.
    struct TapBlock {
        int frameCount = 0;
        std::array<float, 2 * blockFrames> values;
    };

    explicit Mixer(int streamCount);

    /// `stream` is a number higher than any given before. `loop` counts repeats; -1 is for ever.
    void Play(int stream, const Sample& sample, Levels levels, int priority, int loop, float rate,
              std::int64_t due = atOnce);
    void SetVolume(int stream, Levels levels);
    void Stop(int stream, std::int64_t due = atOnce);
    /// Withdraws the orders of the stream that still wait for their frames; what has begun goes on.
    void TakeBack(int stream);
    /// Stops every stream of `sample`, after which its users soon fall to none.
    void StopAll(const Sample& sample);

    /// Plays a stream of the mixer's rate beside the samples' streams, in place of the one before.
    void PlayStream(SoundStream& stream, Levels levels);
    /// The stream fades out, after which its users soon fall to none.
    void StopStream() { streamOrders.try_enqueue({}); }
    /// The frame that stands for that moment of the clock that Render is given; atOnce until then.
    std::int64_t FrameAt(double seconds) const;

    /// The output pulls this many frames at a time, as it says when it opens; 0 (the start) for one
    /// that is pulled at the clock's own pace. The moments of its calls wander by about a buffer, and
    /// one that falls further behind than two has missed frames. Any thread.
    void SetOutputBuffer(int frames) { outputBuffer.store(std::max(frames, 0), std::memory_order_relaxed); }
    int OutputBuffer() const { return outputBuffer.load(std::memory_order_relaxed); }
    /// How far ahead of the clock an order is due, at the least, to be on time: the output's buffer,
    /// since the frames that one call renders are heard while the clock runs on to the next call.
    double Latency() const { return static_cast<double>(OutputBuffer()) / frameRate; }

    /// While the tap is open the mix is also queued for PopTap, for up to six seconds.
    void SetTapOpen(bool open) { tapOpen.store(open, std::memory_order_relaxed); }
    bool PopTap(TapBlock& block) { return tap.try_dequeue(block); }

    /// Audio thread: fills `output` with interleaved stereo. Every order given before is in it, or
    /// waits for its frame.
    void Render(std::span<float> output);
    /// The same, for output whose first frame stands for that moment of a clock in seconds. Frames that
    /// fell behind the clock are mixed first, for the tap alone, so that the tap keeps the time.
    void Render(std::span<float> output, double seconds);

private:
    struct Voice {
        /// Null while the voice is free.
        const Sample* sample = nullptr;
        int stream = 0;
        int priority = 0;
        int loop = 0;
        /// In frames of the sample, with 32 bits of fraction.
        std::uint64_t position = 0;
        std::uint64_t step = 0;
        /// The level is `target` + `slope` for each of the `rampFrames` that are still to go.
        Levels target = {};
        Levels slope = {};
        int rampFrames = 0;
        /// It is fading out after a stop, and no longer counts as a stream.
        bool stopping = false;

        void RampTo(Levels levels, int frames);
        void BeginStop();
        void Free();
        bool IsStream() const { return sample && !stopping; }
        bool IsSilent() const { return target.left == 0 && target.right == 0; }
    };

    struct Order {
        enum class Kind { play, setVolume, stop, stopAll, takeBack };

        Kind kind = Kind::play;
        Voice voice;
        std::int64_t due = atOnce;
    };

    void Take(const Order& order);
    void Withdraw(const Order& order);
    void Obey(const Order& order);
    void Begin(Voice voice);
    /// Gives the frames by which the output has fallen behind the clock.
    std::int64_t Follow(double seconds);
    void CatchUp(std::int64_t frames);
    void RenderBlock(std::span<float> output);
    void MixFrames(std::span<float> output);
    void Mix(Voice& voice, int frameCount);
    void MixStream(int frameCount);

    struct StreamOrder {
        /// Null to stop.
        SoundStream* stream = nullptr;
        Levels levels;
    };

    int streamCount;
    std::atomic<int> outputBuffer = 0;
    std::vector<Voice> voices;
    moodycamel::ReaderWriterQueue<Order> orders;
    moodycamel::ReaderWriterQueue<TapBlock> tap;
    std::atomic<bool> tapOpen = false;
    moodycamel::ReaderWriterQueue<StreamOrder> streamOrders;
    /// The stream that sounds, with its level and its fade after a stop.
    SoundStream* stream = nullptr;
    Levels streamLevels;
    int streamFade = 0;
    std::array<Sample::Frame, blockFrames> streamFrames{};
    /// The frame at the clock's 0, as FrameAt reads it.
    std::atomic<std::int64_t> origin = atOnce;

    // The audio thread's own.
    std::int64_t position = 0;
    /// In the order of their due frames, and of their arrival among equals.
    std::array<Order, waitingCapacity> waiting;
    int waitingCount = 0;
    /// Where the clock's 0 falls among the frames, on average over the calls of Render.
    double meanOrigin = 0;
    std::int64_t clockReadings = 0;
    alignas(16) std::array<float, blockFrames> left{};
    alignas(16) std::array<float, blockFrames> right{};
    std::array<float, 2 * blockFrames> unheard{};
};
