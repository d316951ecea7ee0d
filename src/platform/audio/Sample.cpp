#include "platform/audio/Sample.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw std::runtime_error("Cannot load the sound " + path + ": " + reason);
}

SndfileHandle Open(const std::string& path) {
    SndfileHandle file(path);
    if (file.error() != SF_ERR_NO_ERROR)
        Fail(path, file.strError());
    if (file.frames() <= 0)
        Fail(path, "it is empty");
    if (file.channels() > 2 || file.samplerate() <= 0 || file.samplerate() > Sample::highestFrameRate)
        Fail(path, "its format is not supported");
    file.command(SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    return file;
}

} // namespace

Sample::Sample(std::span<const Frame> content, int frameRate)
    : frames(content.size() + 2 * padding), frameRate(frameRate) {
    std::copy(content.begin(), content.end(), frames.begin() + padding);
}

std::unique_ptr<Sample> Sample::Read(const std::string& path) {
    SndfileHandle file = Open(path);
    const int channels = file.channels();

    // The header's length is not trusted with an allocation.
    std::vector<Frame> content;
    constexpr int chunkFrames = 4096;
    std::array<std::int16_t, 2 * chunkFrames> chunk{};
    for (sf_count_t count = 0; (count = file.readf(chunk.data(), chunkFrames)) > 0;) {
        for (sf_count_t i = 0; i < count; ++i)
            content.push_back({chunk[i * channels], chunk[i * channels + channels - 1]});
    }
    if (std::ssize(content) != file.frames())
        Fail(path, "it is cut short");
    return std::make_unique<Sample>(content, file.samplerate());
}

float Sample::ReadLength(const std::string& path) {
    const SndfileHandle file = Open(path);
    return static_cast<float>(static_cast<double>(file.frames()) / file.samplerate());
}
