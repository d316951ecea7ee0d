/*
 * Reads a capture of 16-bit samples through a plain file descriptor. The constructor opens the
 * file, checks its header and settles the frame count, which leaves the descriptor's position at
 * the first sample. Read goes on from that position, never past the settled count, and widens mono
 * to both sides. What the constructor refuses goes through Fail, which throws.
 */
#include "platform/storage/CaptureReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

static_assert(std::endian::native == std::endian::little, "The file's values are little-endian.");

template <typename T>
T At(const std::array<char, CaptureReader::headerSize>& header, int offset) {
    T value;
    // Copied out byte by byte, since the header's array need not be aligned for T.
    std::memcpy(&value, header.data() + offset, sizeof value);
    return value;
}

bool Says(const std::array<char, CaptureReader::headerSize>& header, int offset, const char* text) {
    return std::memcmp(header.data() + offset, text, 4) == 0;
}

/// Gives fewer bytes than asked only at the end of the file or on an error.
std::size_t ReadAll(int file, char* into, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(file, into + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

} // namespace

CaptureReader::CaptureReader(const std::string& path) : path(path) {
    file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        Fail(std::strerror(errno));
    struct stat status {};
    std::array<char, headerSize> header{};
    if (::fstat(file, &status) != 0 || ReadAll(file, header.data(), header.size()) != header.size())
        Fail("it is no capture");
    channels = At<std::uint16_t>(header, 22);
    frameRate = static_cast<int>(At<std::uint32_t>(header, 24));
    const bool isCapture = Says(header, 0, "RIFF") && Says(header, 8, "WAVE") && Says(header, 12, "fmt ") &&
                           At<std::uint32_t>(header, 16) == 16 && At<std::uint16_t>(header, 20) == 1 &&
                           At<std::uint16_t>(header, 34) == 16 && Says(header, 36, "data");
    if (!isCapture || channels < 1 || channels > 2 || frameRate <= 0)
        Fail("it is no capture");
    // A draft that a killed run left may still say that it holds nothing.
    const std::int64_t stated = At<std::uint32_t>(header, 40);
    const std::int64_t present = static_cast<std::int64_t>(status.st_size) - headerSize;
    // Cut to whole frames: in stereo, 4000 stated bytes of which 1003 are present give 1003 / 4 =
    // 250 frames. A stated 0 takes all that is present.
    frameCount = (stated > 0 ? std::min(stated, present) : present) / (2 * channels);
    if (frameCount <= 0)
        Fail("it is empty");
}

CaptureReader::~CaptureReader() {
    if (file >= 0)
        ::close(file);
}

std::size_t CaptureReader::Read(std::span<Frame> frames) {
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(frames.size()), frameCount - framesRead));
    // Stereo frames go straight into place; mono ones are read into the upper half and spread out.
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(channels);
    // For 4 mono frames the buffer has 16 bytes, and the 8 bytes of samples land at offset 8.
    // Frame 1 is read from offset 10 and written to 4 to 7; frame 3 is read from 14 and written to
    // 12 to 15. Going upwards, no write reaches a sample that is still unread.
    char* into = reinterpret_cast<char*>(frames.data()) + (channels == 1 ? wanted * frameBytes : 0);
    const std::size_t count = ReadAll(file, into, wanted * frameBytes) / frameBytes;
    if (channels == 1) {
        for (std::size_t i = 0; i < count; ++i) {
            std::int16_t value;
            std::memcpy(&value, into + i * frameBytes, sizeof value);
            frames[i] = {value, value};
        }
    }
    framesRead += static_cast<std::int64_t>(count);
    return count;
}

// A constructor that throws runs no destructor, so the file has to be closed here.
void CaptureReader::Fail(const std::string& reason) {
    if (file >= 0)
        ::close(file);
    file = -1;
    throw std::runtime_error("Cannot play the capture " + path + ": " + reason);
}
