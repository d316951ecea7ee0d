#include "platform/audio/Mixer.h"
#include "support/Sound.h"

#include <gtest/gtest.h>

namespace {

constexpr float level = 0.5f;

class MixerTest : public testing::Test {
protected:
    /// Blocks of an odd length, which orders never line up with.
    Sound Render(int frames, int blockFrames = 300) {
        Sound sound{std::vector<float>(2 * static_cast<std::size_t>(frames))};
        for (std::span<float> rest(sound.values); !rest.empty();) {
            const std::size_t size = std::min<std::size_t>(rest.size(), 2 * blockFrames);
            mixer.Render(rest.first(size));
            rest = rest.subspan(size);
        }
        return sound;
    }

    /// The frames of the left side that are not silent.
    static std::vector<std::pair<int, int>> Runs(const Sound& sound) {
        std::vector<std::pair<int, int>> runs;
        for (int frame = 0; frame < sound.FrameCount(); ++frame) {
            if (sound.values[2 * frame] == 0)
                continue;
            if (runs.empty() || runs.back().second != frame)
                runs.emplace_back(frame, frame);
            ++runs.back().second;
        }
        return runs;
    }

    /// A thousand frames at full scale.
    const std::vector<Sample::Frame> content = std::vector<Sample::Frame>(1000, {32767, 32767});
    Sample sample{content, Mixer::frameRate};
    Mixer mixer{4};
};

TEST_F(MixerTest, AnOrderTakesEffectAtItsFrameWhateverTheBlocks) {
    mixer.Play(1, sample, {level, level}, 1, 0, 1, 1000);
    mixer.Play(2, sample, {level, level}, 1, 0, 1, 1003);
    mixer.Stop(2, 1500);
    const Sound heard = Render(2500);

    const auto at = [&heard](int frame) { return heard.values[2 * frame]; };
    ASSERT_EQ(Runs(heard), (std::vector<std::pair<int, int>>{{1000, 2000}}));
    EXPECT_NEAR(at(1002), level, 1e-3);
    EXPECT_NEAR(at(1003), 2 * level, 0.15) << "the limiter bends what lies above its knee";
    EXPECT_NEAR(at(1499), at(1003), 1e-6);
    EXPECT_LT(at(1530), at(1499)) << "the stop fades from its frame on";
    EXPECT_NEAR(at(1600), level, 1e-3);
}

TEST_F(MixerTest, ATakeBackOrAStopWithdrawsWhatWaitsAndLeavesWhatSounds) {
    mixer.Play(1, sample, {level, level}, 1, 0, 1);
    mixer.Play(2, sample, {level, level}, 1, 0, 1, 200);
    mixer.Play(3, sample, {level, level}, 1, 0, 1, 300);
    const Sound begun = Render(100);
    mixer.TakeBack(1);
    mixer.TakeBack(2);
    mixer.Stop(3);
    const Sound rest = Render(2000);

    EXPECT_EQ(Runs(begun), (std::vector<std::pair<int, int>>{{0, 100}}));
    EXPECT_EQ(Runs(rest), (std::vector<std::pair<int, int>>{{0, 900}}));
    EXPECT_NEAR(rest.values[2 * 250], level, 1e-3);
    EXPECT_EQ(sample.users.load(), 0);
}

// The output asks at moments that wander, and once it is stalled; the tap holds the time all the same.
TEST_F(MixerTest, TheTapKeepsTheClocksTimeWhenTheOutputFallsBehind) {
    constexpr int buffer = 512;
    constexpr int slack = 2 * buffer;
    Mixer wandering(4);
    wandering.SetOutputBuffer(buffer);
    wandering.SetTapOpen(true);
    std::vector<float> tapped;
    std::array<float, 2 * buffer> output{};
    const auto ask = [&](double seconds) {
        wandering.Render(output, seconds);
        for (Mixer::TapBlock block; wandering.PopTap(block);)
            tapped.insert(tapped.end(), block.values.begin(), block.values.begin() + 2 * block.frameCount);
    };

    double seconds = 0;
    std::vector<std::int64_t> due;
    for (int call = 0; call < 200; ++call) {
        // Two early calls, then two late ones, by 1.5 ms.
        const double wander = (call % 4 < 2 ? -64.0 : 64.0) / Mixer::frameRate;
        ask(seconds + wander);
        seconds += static_cast<double>(buffer) / Mixer::frameRate;
        if (call == 100)
            seconds += 0.25;
        if (call % 40 == 7) {
            due.push_back(wandering.FrameAt(seconds + 0.0123));
            wandering.Play(call, sample, {level, level}, 1, 0, 1, due.back());
        }
    }

    const Sound tap{tapped};
    std::vector<std::int64_t> starts;
    for (const auto& run : Runs(tap))
        starts.push_back(run.first);
    EXPECT_EQ(starts, due);
    // The clock is read to a millisecond or so, as the moments of the calls wander.
    for (std::size_t i = 1; i < due.size(); ++i) {
        const double interval = 40 * buffer + (i == 3 ? 0.25 * Mixer::frameRate : 0);
        EXPECT_NEAR(static_cast<double>(due[i] - due[i - 1]), interval, 0.001 * Mixer::frameRate) << i;
    }
    EXPECT_NEAR(tap.Seconds(), seconds, static_cast<double>(slack) / Mixer::frameRate);
}

// A server may grant a buffer of another size than the one asked for: the sounds are timed by the one
// it grants, so that none ordered between two of its calls comes late, and none later than need be.
TEST_F(MixerTest, OrdersAreTimedByTheBufferThatTheOutputTakes) {
    for (const int buffer : {512, 2048}) {
        Mixer output(4);
        output.SetOutputBuffer(buffer);
        EXPECT_DOUBLE_EQ(output.Latency(), static_cast<double>(buffer) / Mixer::frameRate);

        std::vector<float> block(2 * static_cast<std::size_t>(buffer));
        std::vector<float> heard;
        int calls = 0;
        const auto callUntil = [&](double seconds) {
            for (; static_cast<double>(calls * buffer) / Mixer::frameRate <= seconds; ++calls) {
                output.Render(block, static_cast<double>(calls * buffer) / Mixer::frameRate);
                heard.insert(heard.end(), block.begin(), block.end());
            }
        };
        // Between the output's calls the main loop runs at 120 frames a second, and orders sounds due
        // at its frames' moments, as the pool does.
        std::vector<std::int64_t> due;
        for (int frame = 0; frame < 120; ++frame) {
            const double now = frame / 120.0;
            callUntil(now);
            if (frame % 7 == 3) {
                due.push_back(output.FrameAt(now + output.Latency()));
                output.Play(frame, sample, {level, level}, 1, 0, 1, due.back());
            }
        }
        callUntil(1.2);

        std::vector<std::int64_t> starts;
        for (const auto& run : Runs(Sound{heard}))
            starts.push_back(run.first);
        EXPECT_EQ(starts, due) << "with buffers of " << buffer;
    }
}

} // namespace
