#include "platform/audio/SoundPool.h"

#include "platform/audio/Mixer.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <QFile>

namespace {

std::string Locate(const QString& path, SoundPool::Origin origin) {
    return QFile::encodeName(origin == SoundPool::Origin::packaged ? Files::AssetPath(path) : path)
        .toStdString();
}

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
    mixer = std::make_unique<Mixer>(streamCount);
    if (output == Output::device)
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

int SoundPool::Play(int sampleId, float left, float right, int priority, int loop, float rate) {
    const auto found = samples.find(sampleId);
    if (found == samples.end())
        return noId;
    ++lastStreamId;
    if (mixer)
        mixer->Play(lastStreamId, *found->second, ToLevels(left, right), priority, loop, rate);
    return lastStreamId;
}

void SoundPool::SetVolume(int streamId, float left, float right) {
    if (mixer)
        mixer->SetVolume(streamId, ToLevels(left, right));
}

void SoundPool::Stop(int streamId) {
    if (mixer)
        mixer->Stop(streamId);
}

void SoundPool::SetTapOpen(bool open) {
    if (mixer)
        mixer->SetTapOpen(open);
}

void SoundPool::DrainTap(const std::function<void(std::span<const float>)>& take) {
    for (Mixer::TapBlock block; mixer && mixer->PopTap(block);)
        take(std::span(block.values).first(2 * block.frameCount));
}

void SoundPool::Render(std::span<float> output) {
    if (mixer && !device)
        mixer->Render(output);
    else
        std::fill(output.begin(), output.end(), 0.0f);
}

void SoundPool::FreeUnusedSamples() {
    std::erase_if(retired,
                  [](const auto& sample) { return sample->users.load(std::memory_order_acquire) == 0; });
}
