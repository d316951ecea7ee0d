/*
 * Passes frames from a reader thread to the mixer through a ring without locking: Fill alone moves
 * `written`, Pull alone moves `pulled`, and their difference is what is unread. Open fills the
 * ring before it starts the thread, so Fill never runs on two threads at once. The mutex serves
 * only for sleeping and waking, between the reader, AwaitFrames and the destructor.
 */
#include "platform/audio/SoundStream.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace {

/// What the reader reads at once: about a tenth of a second.
constexpr std::size_t pieceFrames = 4096;
/// How often a reader whose ring is full looks again: a small share of what the ring holds.
constexpr auto readerPause = std::chrono::milliseconds(10);

} // namespace

std::unique_ptr<SoundStream> SoundStream::Open(const std::string& path, int frameRate) {
    std::unique_ptr<SoundStream> stream(new SoundStream(path));
    if (stream->frameRate != frameRate)
        throw std::runtime_error("Cannot play the capture " + path + ": its rate is not that of the output");
    stream->Fill();
    stream->reader = std::thread(&SoundStream::Read, stream.get());
    return stream;
}

SoundStream::SoundStream(const std::string& path)
    : file(path), frameCount(file.FrameCount()), frameRate(file.FrameRate()), ring(ringFrames),
      piece(pieceFrames) {}

SoundStream::~SoundStream() {
    if (reader.joinable()) {
        {
            // Without the lock the reader could test `quit`, miss both the change and the notice,
            // and sleep out its pause.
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
    // Stored after the copy, since it lets Fill overwrite those slots.
    pulled.store(from + count, std::memory_order_release);
    return count;
}

bool SoundStream::Ended() const {
    // `atEnd` is read first: once it is seen, `written` is final.
    return atEnd.load(std::memory_order_acquire) &&
           pulled.load(std::memory_order_relaxed) == written.load(std::memory_order_acquire);
}

bool SoundStream::Fill() {
    for (;;) {
        const std::uint64_t to = written.load(std::memory_order_relaxed);
        const std::size_t room = ringFrames - (to - pulled.load(std::memory_order_acquire));
        if (room < pieceFrames)
            return true;
        const std::size_t count = file.Read(piece);
        if (count == 0) {
            atEnd.store(true, std::memory_order_release);
            return false;
        }
        for (std::size_t i = 0; i < count; ++i)
            ring[(to + i) % ringFrames] = {piece[i].left, piece[i].right};
        written.store(to + count, std::memory_order_release);
    }
}

void SoundStream::AwaitFrames(std::size_t count) {
    // Fill stops when less than a piece is free, so 131072 - 4096 = 126976 frames are the most it
    // is sure to reach; a wait for more might never end.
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
        // Unlocked while the file is read, so that AwaitFrames and the destructor can set their
        // flags meanwhile.
        lock.unlock();
        const bool more = Fill();
        lock.lock();
        filled.notify_all();
        if (!more)
            return;
        // A request made during Fill is already in `wanted`, so the pause is skipped.
        wake.wait_for(lock, readerPause, [this] { return quit || wanted; });
        wanted = false;
    }
}
