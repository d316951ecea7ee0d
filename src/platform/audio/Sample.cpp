#include "platform/audio/Sample.h"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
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
    // Scaling reads the whole file once more for its peak, which only samples stored as floating point
    // need: whole numbers cannot go past full scale.
    switch (file.format() & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
        break;
    default:
        file.command(SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    }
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

    // The header's length is trusted with an allocation only as far as the file's size bears it out.
    // The frames are read into their place between the paddings, since a long capture's playback
    // could not afford a second copy.
    std::vector<Frame> frames(padding);
    std::error_code sizeUnknown;
    const auto bytes = static_cast<sf_count_t>(std::filesystem::file_size(path, sizeUnknown));
    if (!sizeUnknown)
        frames.reserve(
            static_cast<std::size_t>(std::min(file.frames(), bytes / (2 * channels)) + 2 * padding));
    constexpr int chunkFrames = 4096;
    std::array<std::int16_t, 2 * chunkFrames> chunk{};
    for (sf_count_t count = 0; (count = file.readf(chunk.data(), chunkFrames)) > 0;) {
        for (sf_count_t i = 0; i < count; ++i)
            frames.push_back({chunk[i * channels], chunk[i * channels + channels - 1]});
    }
    if (std::ssize(frames) - padding != file.frames())
        Fail(path, "it is cut short");
    frames.resize(frames.size() + padding);
    auto sample = std::make_unique<Sample>(std::span<const Frame>(), file.samplerate());
    sample->frames = std::move(frames);
    return sample;
}
