#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

/// What the reader reads at once: about a tenth of a second.
constexpr std::size_t pieceFrames = 4096;
/// How often a reader whose ring is full looks again: a small share of what the ring holds.
constexpr auto readerPause = std::chrono::milliseconds(10);

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw std::runtime_error("Cannot play the sound " + path + ": " + reason);
}

} // namespace

std::unique_ptr<SoundStream> SoundStream::Open(const std::string& path, int frameRate) {
    SndfileHandle file(path);
    if (file.error() != SF_ERR_NO_ERROR)
        Fail(path, file.strError());
    if (file.frames() <= 0)
        Fail(path, "it is empty");
    if (file.channels() > 2 || file.samplerate() != frameRate)
        Fail(path, "its format is not supported");
    std::unique_ptr<SoundStream> stream(new SoundStream(std::move(file), path));
    stream->Fill();
    stream->reader = std::thread(&SoundStream::Read, stream.get());
    return stream;
}

SoundStream::SoundStream(SndfileHandle file, std::string path)
    : file(std::move(file)), path(std::move(path)), frameCount(this->file.frames()),
      frameRate(this->file.samplerate()), channels(this->file.channels()), ring(ringFrames),
      piece(pieceFrames * 2) {}

SoundStream::~SoundStream() {
    if (reader.joinable()) {
        {
            const std::scoped_lock lock(mutex);
            quit = true;
        }
        wake.notify_one();
        reader.join();
    }
}

std::size_t SoundStream::Pull(std::span<Sample::Frame> frames) {
    const std::uint64_t from = pulled.load(std::memory_order_relaxed);
    const auto count = static_cast<std::size_t>(
        std::min<std::uint64_t>(frames.size(), written.load(std::memory_order_acquire) - from));
    for (std::size_t i = 0; i < count; ++i)
        frames[i] = ring[(from + i) % ringFrames];
    pulled.store(from + count, std::memory_order_release);
    return count;
}

bool SoundStream::Ended() const {
    return atEnd.load(std::memory_order_acquire) &&
           pulled.load(std::memory_order_relaxed) == written.load(std::memory_order_acquire);
}

bool SoundStream::Fill() {
    for (;;) {
        const std::uint64_t to = written.load(std::memory_order_relaxed);
        const std::size_t room = ringFrames - (to - pulled.load(std::memory_order_acquire));
        if (room < pieceFrames)
            return true;
        const sf_count_t count = file.readf(piece.data(), pieceFrames);
        if (count <= 0) {
            atEnd.store(true, std::memory_order_release);
            return false;
        }
        for (sf_count_t i = 0; i < count; ++i)
            ring[(to + i) % ringFrames] = {piece[i * channels], piece[i * channels + channels - 1]};
        written.store(to + count, std::memory_order_release);
    }
}

void SoundStream::AwaitFrames(std::size_t count) {
    const std::size_t most = std::min(count, ringFrames - pieceFrames);
    std::unique_lock lock(mutex);
    wanted = true;
    wake.notify_one();
    filled.wait(lock, [this, most] {
        return atEnd.load(std::memory_order_acquire) ||
               written.load(std::memory_order_acquire) - pulled.load(std::memory_order_acquire) >= most;
    });
}

void SoundStream::Read() {
    std::unique_lock lock(mutex);
    while (!quit) {
        lock.unlock();
        const bool more = Fill();
        lock.lock();
        filled.notify_all();
        if (!more)
            return;
        wake.wait_for(lock, readerPause, [this] { return quit || wanted; });
        wanted = false;
    }
}
