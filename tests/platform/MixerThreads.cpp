#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <thread>

// Built with ThreadSanitizer, which is the judge here. The main thread does what the sound pool does.
TEST(MixerThreads, OrdersSamplesAndTheTapCrossWithoutARace) {
    Mixer mixer(32);
    std::vector<std::unique_ptr<Sample>> retired;
    const std::vector<Sample::Frame> content(2000, {1000, -1000});
    long tappedBlocks = 0;

    const std::jthread audio([&mixer](const std::stop_token& stop) {
        std::array<float, 2 * Mixer::blockFrames> block{};
        for (double seconds = 0; !stop.stop_requested(); seconds += 0.01)
            mixer.Render(block, seconds);
    });

    int stream = 0;
    for (int round = 0; round < 2000 || !retired.empty(); ++round) {
        if (round < 2000) {
            const Sample& sample = *retired.emplace_back(std::make_unique<Sample>(content, Mixer::frameRate));
            for (int i = 0; i < 5; ++i)
                mixer.Play(++stream, sample, {1, 0.5f}, 1, i % 2, 1.02f);
            mixer.Play(++stream, sample, {1, 1}, 1, 0, 1, mixer.FrameAt(0.001 * round));
            mixer.TakeBack(stream - 3);
            mixer.SetVolume(stream - 1, {0.2f, 0.2f});
            mixer.Stop(stream - 2);
            if (round % 2 == 0)
                mixer.StopAll(sample);
        }
        mixer.SetTapOpen(round % 100 != 0);
        for (Mixer::TapBlock block; mixer.PopTap(block);)
            ++tappedBlocks;
        std::erase_if(retired,
                      [](const auto& sample) { return sample->users.load(std::memory_order_acquire) == 0; });
    }
    EXPECT_GT(tappedBlocks, 0);
}
