#include "platform/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

/// 32 stereo streams at rate 1.02, one 128-frame block an iteration. Budget: 22 microseconds.
void MixBlock32(benchmark::State& state) {
    constexpr int streamCount = 32;
    constexpr int blocksPerPlay = 1000;

    std::mt19937 random;
    std::vector<Sample::Frame> noise(3 * Mixer::frameRate);
    for (Sample::Frame& frame : noise)
        frame = {static_cast<std::int16_t>(random()), static_cast<std::int16_t>(random())};
    std::vector<std::unique_ptr<Sample>> samples;
    for (int i = 0; i < streamCount; ++i)
        samples.push_back(std::make_unique<Sample>(noise, Mixer::frameRate));

    Mixer mixer(streamCount);
    std::array<float, 2 * Mixer::blockFrames> block{};
    int stream = 0;
    long blocks = 0;
    for (auto _ : state) {
        // Struck again before they end, so that all 32 sound in every block.
        if (blocks++ % blocksPerPlay == 0) {
            for (const auto& sample : samples)
                mixer.Play(++stream, *sample, {0.1f, 0.08f}, 1, 0, 1.02f);
        }
        mixer.Render(block);
        benchmark::DoNotOptimize(block);
    }
}
BENCHMARK(MixBlock32)->Unit(benchmark::kMicrosecond);

} // namespace
