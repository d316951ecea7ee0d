/*
 * Plays back timed touches through two indices into one sorted list: `next` for those due now and
 * `ahead` for those handed out early. The position in time is not stored; it is `now - startTime`,
 * so every jump sets both indices and shifts `startTime` to match. Load has to come first, with
 * the touches in order of time, because the searches stop at the first match.
 */
#include "engine/ReplayCursor.h"

#include <algorithm>
#include <cmath>

void ReplayCursor::Load(std::vector<Touch> recorded, double now) {
    touches = std::move(recorded);
    // A time that never comes would hold up all the touches behind it.
    std::erase_if(touches, [](const Touch& touch) { return !std::isfinite(touch.time); });
    Stop(now);
}

std::optional<QVector2D> ReplayCursor::TakeDue(double now) {
    // Gives one touch a call, so a caller that has fallen behind asks again until it gets none.
    if (!running || IsPastTheEnd() || touches[next].time >= now - startTime)
        return std::nullopt;
    return touches[next++].point;
}

std::optional<ReplayCursor::Due> ReplayCursor::TakeAhead(double until) {
    // `next` may have overtaken `ahead` through TakeDue; touches already played are not given
    // again.
    ahead = std::max(ahead, next);
    if (!running || ahead >= touches.size() || touches[ahead].time >= until - startTime)
        return std::nullopt;
    const Touch& touch = touches[ahead++];
    return Due{touch.point, startTime + touch.time};
}

void ReplayCursor::Start(double now) {
    if (pauseTime)
        GoTo(*pauseTime, now);
    else
        Rewind(now);
    running = true;
}

void ReplayCursor::Pause(double now) {
    pauseTime = now - startTime;
    running = false;
    // Touches handed out ahead but not yet reached by `next` are given again after the pause.
    ahead = next;
}

void ReplayCursor::PauseAt(float share) {
    pauseTime = share * Length();
    running = false;
    ahead = next;
}

void ReplayCursor::Stop(double now) {
    Rewind(now);
    pauseTime.reset();
    running = false;
}

void ReplayCursor::Seek(float share, double now) {
    const float target = share * Length();
    // A share of 1 leads to the last touch's own time, with no touch after it, so nothing moves.
    if (FirstAfter(target) < touches.size())
        GoTo(target, now);
}

void ReplayCursor::SkipForward() {
    if (IsPastTheEnd())
        return;
    // With the next touch at 12 s, the first one later than 17 s becomes next; moving `startTime`
    // back by 5 s puts the replay's time forward by as much.
    if (const std::size_t found = FirstAfter(touches[next].time + skipSeconds, next);
        found < touches.size()) {
        ahead = next = found;
        startTime -= skipSeconds;
    }
}

void ReplayCursor::SkipBackward(double now) {
    if (IsPastTheEnd())
        return;
    const float target = touches[next].time - skipSeconds;
    if (target <= 0)
        return Rewind(now);
    // Searches backwards for the nearest touch before the target: with the next touch at 12 s, the
    // last one earlier than 7 s.
    for (std::size_t i = next; i-- > 0;) {
        if (touches[i].time < target) {
            ahead = next = i;
            startTime += skipSeconds;
            return;
        }
    }
}

std::size_t ReplayCursor::FirstAfter(double time, std::size_t from) const {
    while (from < touches.size() && touches[from].time <= time)
        ++from;
    return from;
}

// The last touch before that time sounds once more, which picks the groove up again.
void ReplayCursor::GoTo(double time, double now) {
    // With touches at 1, 2 and 3 s and a time of 2.5, FirstAfter gives index 2 and `next` becomes
    // 1. The maximum keeps the unsigned index from wrapping below 0 when even the first touch is
    // later.
    ahead = next = std::max<std::size_t>(FirstAfter(time), 1) - 1;
    startTime = now - time;
}

void ReplayCursor::Rewind(double now) {
    ahead = next = 0;
    startTime = now;
}
