#include "engine/MediaPlay.h"

#include "catalogue/PieceAssets.h"
#include "state/GameControl.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float accentRate = 1.5f;
/// Clicks go to the sound pool this long before they are due, so no stall of the frames moves one.
constexpr double queueAhead = 0.25;
/// However fast the tempo, so that the mixer's waiting orders stay few.
constexpr std::size_t mostQueued = 16;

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

void MediaPlay::OnCreate() {
    instance = this;
    queued.reserve(2 * mostQueued);
}

void MediaPlay::MetronomeStart() {
    if (audioIndex == SoundPool::noId)
        LoadAudioData();
    if (!MetronomeIsPlaying())
        clicking = StartRoutine(Click());
}

void MediaPlay::MetronomeStop() {
    if (MetronomeIsPlaying())
        TakeBackClicks();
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
    nextClick = GameClock::Now();
    queuedInterval = Interval();
    for (;;) {
        QueueClicks();
        co_await NextFrame();
    }
}

// Each click is due a whole number of intervals after the first, and the sound pool plays it at that
// time to the frame, so the tempo neither drags nor wavers with the frames.
void MediaPlay::QueueClicks() {
    const double now = GameClock::Now();
    std::erase_if(queued, [now](const QueuedClick& click) { return click.due < now; });
    // A new tempo holds from the next click on.
    if (Interval() != queuedInterval) {
        if (!queued.empty()) {
            const double next = queued.front().due;
            TakeBackClicks();
            if (queued.empty())
                PlayBeat(next);
            nextClick = next + Interval();
        }
        queuedInterval = Interval();
    }
    // After a stall longer than the queue, the clicks missed pass in silence, and count.
    if (nextClick < now) {
        const auto missed = static_cast<qint64>(std::ceil((now - nextClick) / Interval()));
        AdvanceBar(missed);
        nextClick += static_cast<double>(missed) * Interval();
    }
    while (nextClick <= now + queueAhead && queued.size() < mostQueued) {
        PlayBeat(nextClick);
        nextClick += Interval();
    }
}

void MediaPlay::PlayBeat(double due) {
    const int stream = SoundPool::instance->Play(audioIndex, Level(), SoundPool::sameAsLeft, 1, 0,
                                                 metronomeNowBeat == 0 ? accentRate : 1, due);
    queued.push_back({stream, due, metronomeNowBeat});
    if (++metronomeNowBeat >= GameControl::instance->MetronomeBeat())
        metronomeNowBeat = 0;
}

void MediaPlay::TakeBackClicks() {
    const double now = GameClock::Now();
    for (const QueuedClick& click : queued) {
        if (click.due > now)
            SoundPool::instance->TakeBack(click.stream);
    }
    const auto firstUndue =
        std::ranges::find_if(queued, [now](const QueuedClick& click) { return click.due > now; });
    if (firstUndue != queued.end())
        metronomeNowBeat = firstUndue->beat;
    std::erase_if(queued, [now](const QueuedClick& click) { return click.due > now; });
}

void MediaPlay::AdvanceBar(qint64 beats) {
    if (beats > 0)
        metronomeNowBeat = static_cast<int>((metronomeNowBeat + beats) %
                                            std::max(GameControl::instance->MetronomeBeat(), 1));
}
