#include "engine/MediaPlay.h"

#include "catalogue/PieceAssets.h"
#include "state/GameControl.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float accentRate = 1.5f;

double Interval() {
    return 60.0 / std::max(GameControl::instance->MetronomeTempo(), 1);
}

float Level() {
    const int step = GameControl::instance->MetronomeVolume();
    return step == 0 ? 1 : step == 1 ? 0.75f : 0.5f;
}

/// The settings have no bounds of their own, and a file can hold any number.
int Stepped(int value, int step) {
    return static_cast<int>(std::clamp<qint64>(qint64(value) + step, 0, std::numeric_limits<int>::max()));
}

} // namespace

void MediaPlay::MetronomeStart() {
    if (audioIndex == SoundPool::noId)
        LoadAudioData();
    if (!MetronomeIsPlaying())
        clicking = StartRoutine(Click());
}

void MediaPlay::MetronomeStop() {
    StopRoutine(std::exchange(clicking, RoutineId::none));
}

void MediaPlay::LoadAudioData() {
    audioIndex = SoundPool::instance->Load(PieceAssets::metronomePath);
}

void MediaPlay::ChangeTempo(int step) {
    GameControl::instance->SetMetronomeTempo(Stepped(GameControl::instance->MetronomeTempo(), step));
    GameControl::instance->SaveData();
}

void MediaPlay::ChangeBeat(int step) {
    GameControl::instance->SetMetronomeBeat(Stepped(GameControl::instance->MetronomeBeat(), step));
    GameControl::instance->SaveData();
}

void MediaPlay::SetMetronomeVolume() {
    const int step = GameControl::instance->MetronomeVolume();
    GameControl::instance->SetMetronomeVolume(step == 1 || step == 2 ? step - 1 : 2);
    GameControl::instance->SaveData();
}

Routine MediaPlay::Click() {
    // Counting from the due time, not from the frame that woke us, keeps the tempo from dragging.
    for (double due = GameClock::Now();;) {
        // After a stall it picks up at the nearest beat; those before pass in silence, and count.
        const double missed = std::round((GameClock::Now() - due) / Interval());
        AdvanceBar(static_cast<qint64>(missed));
        due += missed * Interval();
        if (missed == 0 || due <= GameClock::Now()) {
            PlayBeat();
            due += Interval();
        }
        co_await Until(due);
    }
}

void MediaPlay::PlayBeat() {
    SoundPool::instance->Play(audioIndex, Level(), SoundPool::sameAsLeft, 1, 0,
                              metronomeNowBeat == 0 ? accentRate : 1);
    if (++metronomeNowBeat >= GameControl::instance->MetronomeBeat())
        metronomeNowBeat = 0;
}

void MediaPlay::AdvanceBar(qint64 beats) {
    if (beats > 0)
        metronomeNowBeat = static_cast<int>((metronomeNowBeat + beats) %
                                            std::max(GameControl::instance->MetronomeBeat(), 1));
}
