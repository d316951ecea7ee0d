/*
 * Runs the mixer on an audio thread while the main thread orders sounds, pops the tap and deletes
 * what is no longer used, so that ThreadSanitizer can watch the data they share. One test does so
 * with samples, the other with streams read from a file. In both, an object may be deleted only
 * once its users count is zero.
 */
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <thread>

// Built with ThreadSanitizer, which is the judge here. The main thread does what the sound pool does.
TEST(MixerThreads, OrdersSamplesAndTheTapCrossWithoutARace) {
    Mixer mixer(32);
    std::vector<std::unique_ptr<Sample>> retired;
    const std::vector<Sample::Frame> content(2000, {1000, -1000});
    long tappedBlocks = 0;

    // Declared after the mixer and the samples, so it is destroyed first: it asks the thread to
    // stop and joins it before they go.
    const std::jthread audio([&mixer](const std::stop_token& stop) {
        std::array<float, 2 * Mixer::blockFrames> block{};
        for (double seconds = 0; !stop.stop_requested(); seconds += 0.01)
            mixer.Render(block, seconds);
    });

    int stream = 0;
    // Orders end after 2000 rounds, but the loop goes on until the mixer has let go of the last
    // sample.
    for (int round = 0; round < 2000 || !retired.empty(); ++round) {
        if (round < 2000) {
            const Sample& sample = *retired.emplace_back(std::make_unique<Sample>(content, Mixer::frameRate));
            for (int i = 0; i < 5; ++i)
                mixer.Play(++stream, sample, {1, 0.5f}, 1, i % 2, 1.02f);
            mixer.Play(++stream, sample, {1, 1}, 1, 0, 1, mixer.FrameAt(0.001 * round));
            // In the first round stream is 6 by now, so this takes back 3, while 5 changes its
            // volume and 4 is stopped.
            mixer.TakeBack(stream - 3);
            mixer.SetVolume(stream - 1, {0.2f, 0.2f});
            mixer.Stop(stream - 2);
            if (round % 2 == 0)
                mixer.StopAll(sample);
        }
        mixer.SetTapOpen(round % 100 != 0);
        for (Mixer::TapBlock block; mixer.PopTap(block);)
            ++tappedBlocks;
        // The acquire load is this side's part in ordering the delete after the audio thread's
        // last use.
        std::erase_if(retired,
                      [](const auto& sample) { return sample->users.load(std::memory_order_acquire) == 0; });
    }
    EXPECT_GT(tappedBlocks, 0);
}

TEST(MixerThreads, AStreamCrossesFromItsReaderThroughTheMixerWithoutARace) {
    const std::string path = testing::TempDir() + "/streamed.wav";
    {
        // Longer than the ring, so that the reader goes on while the mixer pulls.
        const std::vector<std::int16_t> values(2 * 3 * SoundStream::ringFrames, 1000);
        const auto size = static_cast<std::uint32_t>(values.size() * 2);
        // The end of this block closes the file, so that its bytes are written out before a stream
        // opens it.
        std::ofstream file(path, std::ios::binary);
        const auto put = [&file](auto value) {
            file.write(reinterpret_cast<const char*>(&value), sizeof value);
        };
        file << "RIFF";
        put(size + 36);
        file << "WAVEfmt ";
        put(std::uint32_t(16));
        put(std::uint16_t(1));
        put(std::uint16_t(2));
        put(std::uint32_t(Mixer::frameRate));
        put(std::uint32_t(Mixer::frameRate * 4));
        put(std::uint16_t(4));
        put(std::uint16_t(16));
        file << "data";
        put(size);
        file.write(reinterpret_cast<const char*>(values.data()), size);
    }
    Mixer mixer(32);
    std::atomic<bool> heard = false;
    const std::jthread audio([&mixer, &heard](const std::stop_token& stop) {
        std::array<float, 2 * Mixer::blockFrames> block{};
        while (!stop.stop_requested()) {
            mixer.Render(block);
            // The file holds nothing but 1000, so a positive value means that a stream was heard.
            if (block[0] > 0)
                heard.store(true, std::memory_order_relaxed);
        }
    });

    std::vector<std::unique_ptr<SoundStream>> streams;
    for (int round = 0; round < 20 || !streams.empty(); ++round) {
        if (round < 20) {
            mixer.PlayStream(*streams.emplace_back(SoundStream::Open(path, Mixer::frameRate)), {1, 1});
            if (round % 3 == 0)
                mixer.StopStream();
        } else if (round == 20) {
            // Round 19 leaves its stream playing, as 19 % 3 is 1; this stops it, so that the list
            // can empty.
            mixer.StopStream();
        }
        std::this_thread::yield();
        std::erase_if(streams,
                      [](const auto& stream) { return stream->users.load(std::memory_order_acquire) == 0; });
    }
    EXPECT_TRUE(heard.load());
    std::remove(path.c_str());
}
