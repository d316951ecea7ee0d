#pragma once

#include "platform/audio/Sample.h"

#include <readerwriterqueue/readerwriterqueue.h>

#include <array>

class SoundStream;

/// Mixes streams of samples into stereo. It knows no device and no Qt.
///
/// One thread gives the orders and drains the tap; one other may call Render. They meet only in two
/// lock-free queues, and neither side allocates, frees or waits after construction.
class Mixer {
public:
    static constexpr int frameRate = 44100;
    static constexpr int blockFrames = 128;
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
    void Play(int stream, const Sample& sample, Levels levels, int priority, int loop, float rate);
    void SetVolume(int stream, Levels levels);
    void Stop(int stream);
    /// Stops every stream of `sample`, after which its users soon fall to none.
    void StopAll(const Sample& sample);

    /// Plays a stream of the mixer's rate beside the samples' streams, in place of the one before.
    void PlayStream(SoundStream& stream, Levels levels);
    /// The stream fades out, after which its users soon fall to none.
    void StopStream() { streamOrders.try_enqueue({}); }

    /// While the tap is open the mix is also queued for PopTap, for up to six seconds.
    void SetTapOpen(bool open) { tapOpen.store(open, std::memory_order_relaxed); }
    bool PopTap(TapBlock& block) { return tap.try_dequeue(block); }

    /// Audio thread: fills `output` with interleaved stereo. Every order given before is in it.
    void Render(std::span<float> output);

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
        enum class Kind { play, setVolume, stop, stopAll };

        Kind kind = Kind::play;
        Voice voice;
    };

    void Obey(const Order& order);
    void Begin(Voice voice);
    void RenderBlock(std::span<float> output);
    void Mix(Voice& voice, int frameCount);
    void MixStream(int frameCount);

    struct StreamOrder {
        /// Null to stop.
        SoundStream* stream = nullptr;
        Levels levels;
    };

    int streamCount;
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
    alignas(16) std::array<float, blockFrames> left{};
    alignas(16) std::array<float, blockFrames> right{};
};
