/*
 * Turns the stored frame time, the steady clock and the system's date into two clocks. While
 * steadyAtZero is set, exact game time is measured from it; otherwise it is the frame's value.
 * Wall time is the system's until a reading is set, and from then on that reading plus game time.
 */
#include "platform/core/Clocks.h"

#include <cmath>

#include <atomic>
#include <chrono>
#include <optional>

namespace {

/// The steady clock's reading at the game clock's 0, or 0 while the game clock does not follow it.
std::atomic<std::int64_t> steadyAtZero = 0;

std::int64_t SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

double GameClock::Exact() {
    const std::int64_t zero = steadyAtZero.load(std::memory_order_relaxed);
    return zero == 0 ? now : static_cast<double>(SteadyNanoseconds() - zero) * 1e-9;
}

void GameClock::FollowSteadyClock(bool follow) {
    // The zero lies back by the time already counted, so the switch makes no jump: at now = 2.5
    // and a reading of 10,000,000,000 ns it becomes 7,500,000,000.
    steadyAtZero.store(follow ? SteadyNanoseconds() - std::llround(now * 1e9) : 0, std::memory_order_relaxed);
}

namespace WallClock {
namespace {

std::optional<QDateTime> readingAtGameStart;

QDateTime WithoutZone(const QDateTime& time) {
    return {time.date(), time.time(), Qt::UTC};
}

qint64 GameMilliseconds() {
    return qRound64(GameClock::Now() * 1000);
}

} // namespace

QDateTime Now() {
    return readingAtGameStart ? readingAtGameStart->addMSecs(GameMilliseconds())
                              : WithoutZone(QDateTime::currentDateTime());
}

void SetVirtual(const QDateTime& reading) {
    // Kept as the reading at game time 0: 12:00:00 set at 90 s is stored as 11:58:30.
    readingAtGameStart = WithoutZone(reading).addMSecs(-GameMilliseconds());
}

void SetReal() {
    readingAtGameStart.reset();
}

} // namespace WallClock
