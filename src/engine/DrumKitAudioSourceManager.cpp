/*
 * Plays the pieces' samples through the sound pool, varying level and rate a little from one play
 * to the next. Each path has one record of its last play, which must be loaded before it can
 * sound; a play of an unknown path does nothing. When a sample is struck again before its end, the
 * earlier stream goes to the faders, which each step lowers to silence. Plays and stops due later
 * are also noted, so that they can be withdrawn.
 */
#include "engine/DrumKitAudioSourceManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// No two strokes of a drummer are alike; these keep a roll from sounding like a machine.
constexpr std::array pitchRange{1.0f, 0.98f, 1.0f, 1.0f, 1.02f, 1.0f, 0.99f, 1.0f, 1.01f};
// Six levels against nine rates: the same pairing returns after 18 plays, counted over all the
// pieces together.
constexpr std::array volumeRange{1.0f, 0.94f, 1.0f, 0.98f, 1.0f, 0.98f};
constexpr float fadeSteps = 20;

float TakeNext(std::span<const float> cycle, std::size_t& index) {
    // Returns the value at the old index and moves on, from the last back to the first.
    return cycle[std::exchange(index, (index + 1) % cycle.size())];
}

} // namespace

void DrumKitAudioSourceManager::OnCreate() {
    if (instance)
        return Destroy();
    instance = this;
    // Reserved here so that a play needs no allocation later.
    activeFaders.reserve(streamCount);
    queued.reserve(4 * streamCount);
}

void DrumKitAudioSourceManager::LoadAudioData(const QString& xAudioPath) {
    if (!loaded.contains(xAudioPath)) {
        const int sample = SoundPool::instance->Load(xAudioPath);
        loaded[xAudioPath] = {sample, SoundPool::instance->Length(sample)};
    }
}

float DrumKitAudioSourceManager::AudioLength(const QString& xAudioPath) const {
    const auto found = loaded.find(xAudioPath);
    return found == loaded.end() ? 0 : found->second.audioLength;
}

float DrumKitAudioSourceManager::PitchRate(float xPitch) {
    // The knob's low end is stored as the lowest pitch.
    return std::exp2(xPitch <= lowestPitch ? -1 : std::min(xPitch, 1.0f));
}

void DrumKitAudioSourceManager::PlayDrumKit(int xDrumKitId, const QString& xAudioPath, float xVolume,
                                            float xPitch, float xPan, double due) {
    const auto found = loaded.find(xAudioPath);
    if (found == loaded.end())
        return;
    LoadedAudio& audio = found->second;

    const float level = TakeNext(volumeRange, volumeRangeIndex) * std::clamp(xVolume, 0.0f, 1.0f);
    // Pan lowers the far side and never raises the near one: 0.5 gives half the level on the left
    // and the full level on the right.
    const float left = std::clamp(1 - xPan, 0.0f, 1.0f) * level;
    const float right = std::clamp(1 + xPan, 0.0f, 1.0f) * level;
    const float rate = TakeNext(pitchRange, pitchRangeIndex) * PitchRate(xPitch);
    const int stream = SoundPool::instance->Play(audio.audioIndex, left, right, 1, 0, rate, due);
    const double start = std::max(due, GameClock::Now());
    Queued(stream, due);

    if (audio.audioEnd > start) {
        // No more streams than this can sound, so the oldest fade is that of one that has given way.
        if (activeFaders.size() == streamCount) {
            SoundPool::instance->Stop(activeFaders.front().audioID);
            activeFaders.erase(activeFaders.begin());
        }
        // The decay is a twentieth of the starting level, so a fade takes about twenty steps, loud
        // or soft.
        activeFaders.push_back({start, audio.audioID, left, right, left / fadeSteps, right / fadeSteps});
    }
    audio.audioID = stream;
    audio.audioDrumKit = xDrumKitId;
    // A higher rate ends sooner: at rate 2, a sample of 1 second ends half a second after its
    // start.
    audio.audioEnd = start + audio.audioLength / rate;
}

void DrumKitAudioSourceManager::MuteDrumKit(int xDrumKitId, double due) {
    for (const auto& [path, audio] : loaded) {
        if (audio.audioDrumKit == xDrumKitId) {
            SoundPool::instance->Stop(audio.audioID, due);
            Queued(audio.audioID, due);
        }
    }
}

void DrumKitAudioSourceManager::TakeBackQueued() {
    const double now = GameClock::Now();
    for (const auto& [stream, due] : queued) {
        if (due > now)
            SoundPool::instance->TakeBack(stream);
    }
    queued.clear();
    // A fade that has not begun belongs to a play that is now withdrawn, so the earlier stream
    // keeps its volume.
    std::erase_if(activeFaders, [now](const FadingAudio& fader) { return fader.from > now; });
}

void DrumKitAudioSourceManager::Queued(int stream, double due) {
    const double now = GameClock::Now();
    if (due <= now)
        return;
    // Entries already due cannot be withdrawn and make room first. Beyond the reserved capacity
    // nothing is added, which keeps this free of allocation.
    std::erase_if(queued, [now](const auto& entry) { return entry.second <= now; });
    if (queued.size() < queued.capacity())
        queued.emplace_back(stream, due);
}

void DrumKitAudioSourceManager::OnStep() {
    for (FadingAudio& fader : activeFaders) {
        // The earlier stream stays at its level until the play that replaces it begins.
        if (fader.from > GameClock::Now())
            continue;
        fader.leftVol = std::max(fader.leftVol - fader.leftDecay, 0.0f);
        fader.rightVol = std::max(fader.rightVol - fader.rightDecay, 0.0f);
        SoundPool::instance->SetVolume(fader.audioID, fader.leftVol, fader.rightVol);
    }
    // Exact zeros are reached because the steps above stop at 0. Both sides must be silent, since
    // a panned play may have one at 0 from the start.
    std::erase_if(activeFaders,
                  [](const FadingAudio& fader) { return fader.leftVol == 0 && fader.rightVol == 0; });
}
