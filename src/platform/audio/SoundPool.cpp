/*
 * Turns calls on ids into orders for the mixer, and keeps samples and file-fed streams in memory
 * until the audio side is done with them. Open makes the mixer; before that, plays still hand out
 * ids but nothing sounds. FrameAt turns times of the game clock into the mixer's frames. Ownership
 * ends in one sweep, FreeUnusedSamples, which goes by the `users` counts and so never waits for
 * the audio thread.
 */
#include "platform/audio/SoundPool.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundStream.h"
#include "platform/core/Clocks.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <QFile>

#include <cmath>

namespace {

std::string Locate(const QString& path, SoundPool::Origin origin) {
    return QFile::encodeName(origin == SoundPool::Origin::packaged ? Files::AssetPath(path) : path)
        .toStdString();
}

// A `right` of sameAsLeft is a marker, not a level: (0.5, -1) gives 0.5 on both sides.
Mixer::Levels ToLevels(float left, float right) {
    return {left, right == SoundPool::sameAsLeft ? left : right};
}

} // namespace

SoundPool::SoundPool(Output output) : output(output) {
    instance = this;
}

SoundPool::~SoundPool() {
    instance = nullptr;
}

void SoundPool::Open(int streamCount) {
    if (std::exchange(opened, true))
        return;
    if (output == Output::manual)
        return void(mixer = std::make_unique<Mixer>(streamCount));
    mixer = std::make_unique<Mixer>(streamCount);
    // The device draws on the mixer, so the mixer is made first; members are destroyed in reverse
    // order, so the device goes before it.
    device = std::make_unique<AudioDevice>(*mixer);
}

bool SoundPool::HasOutput() const {
    return output == Output::manual || (device && device->IsPlaying());
}

int SoundPool::Load(const QString& path, Origin origin) {
    FreeUnusedSamples();
    std::unique_ptr<Sample> sample;
    if (!Log::Guard([&] { sample = Sample::Read(Locate(path, origin)); }))
        return noId;
    return Add(std::move(sample));
}

int SoundPool::Add(std::unique_ptr<Sample> sample) {
    FreeUnusedSamples();
    samples.emplace(++lastSampleId, std::move(sample));
    return lastSampleId;
}

void SoundPool::Unload(int sampleId) {
    if (auto entry = samples.extract(sampleId)) {
        if (mixer)
            mixer->StopAll(*entry.mapped());
        // The id is dead from here on, but the sample lives on: StopAll only queues an order, and
        // voices may read the frames until they have faded.
        retired.push_back(std::move(entry.mapped()));
    }
    FreeUnusedSamples();
}

float SoundPool::Length(int sampleId) const {
    // Opening the file again for its header would cost as much as half the reading.
    const auto found = samples.find(sampleId);
    if (found == samples.end())
        return 0;
    const Sample& sample = *found->second;
    return static_cast<float>(static_cast<double>(sample.FrameCount()) / sample.FrameRate());
}

int SoundPool::Play(int sampleId, float left, float right, int priority, int loop, float rate, double due) {
    const auto found = samples.find(sampleId);
    if (found == samples.end())
        return noId;
    // Spent even without a mixer. Both kinds of Play share this counter, so no id names two
    // sounds.
    ++lastStreamId;
    if (mixer)
        mixer->Play(lastStreamId, *found->second, ToLevels(left, right), priority, loop, rate, FrameAt(due));
    return lastStreamId;
}

int SoundPool::Play(std::unique_ptr<SoundStream> stream, float left, float right) {
    FreeUnusedSamples();
    ++lastStreamId;
    if (mixer)
        mixer->PlayStream(*stream, ToLevels(left, right));
    streamed.emplace_back(lastStreamId, std::move(stream));
    return lastStreamId;
}

void SoundPool::SetVolume(int streamId, float left, float right) {
    if (mixer)
        mixer->SetVolume(streamId, ToLevels(left, right));
}

void SoundPool::Stop(int streamId, double due) {
    // Only the last entry can be sounding from its file, and its stop takes no account of `due`.
    if (!streamed.empty() && streamed.back().first == streamId) {
        if (mixer)
            mixer->StopStream();
    } else if (mixer) {
        mixer->Stop(streamId, FrameAt(due));
    }
    FreeUnusedSamples();
}

void SoundPool::TakeBack(int streamId) {
    if (mixer)
        mixer->TakeBack(streamId);
}

void SoundPool::SetTapOpen(bool open) {
    if (mixer)
        mixer->SetTapOpen(open);
}

void SoundPool::DrainTap(const std::function<void(std::span<const float>)>& take) {
    // The block is reused on each turn, so `take` must copy what it keeps. A block of 100 frames
    // hands over 200 values.
    for (Mixer::TapBlock block; mixer && mixer->PopTap(block);)
        take(std::span(block.values).first(2 * block.frameCount));
}

// The frames rendered here are those that the frame that has just run lasted for.
void SoundPool::Render(std::span<float> output) {
    if (!mixer || device)
        return std::fill(output.begin(), output.end(), 0.0f);
    // The output ends at the present, on a whole frame: at 2 s with 735 frames asked for, it
    // starts at frame 88200 - 735 = 87465, about 1.983 s.
    double start = static_cast<double>(std::llround(GameClock::Now() * Mixer::frameRate) -
                                       static_cast<std::int64_t>(output.size() / 2)) /
                   Mixer::frameRate;
    // Rendered faster than it plays, the mix waits for a stream's file where a sound card would hear a
    // gap. The pieces are whole blocks of the mixer's, so that the mix is the same as in one go.
    constexpr std::size_t pieceValues = 2 * 32 * Mixer::blockFrames;
    // A piece holds at most 4096 frames: 10000 frames go as 4096, 4096 and 1808, and `start` moves
    // on by each.
    for (std::size_t size = 0; !output.empty(); output = output.subspan(size)) {
        size = std::min(pieceValues, output.size());
        if (!streamed.empty())
            streamed.back().second->AwaitFrames(size / 2);
        mixer->Render(output.first(size), start);
        start += static_cast<double>(size / 2) / Mixer::frameRate;
    }
}

double SoundPool::Latency() const {
    return mixer ? mixer->Latency() : 0;
}

std::int64_t SoundPool::FrameAt(double due) const {
    // The marker has to be swapped before any sum, since minus infinity has no frame. Callers must
    // have checked for the mixer, which is dereferenced here.
    return due == atOnce ? Mixer::atOnce : mixer->FrameAt(due + mixer->Latency());
}

void SoundPool::FreeUnusedSamples() {
    std::erase_if(retired,
                  [](const auto& sample) { return sample->users.load(std::memory_order_acquire) == 0; });
    // The mixer lets go of a stream at its end or stop, or when the next one takes its place.
    std::erase_if(streamed,
                  [](const auto& entry) { return entry.second->users.load(std::memory_order_acquire) == 0; });
}
