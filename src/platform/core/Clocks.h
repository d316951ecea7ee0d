#pragma once

#include <QDateTime>

/// Time as the main loop counts it. Every read within one frame gives the same value.
class GameClock {
public:
    /// The length of one physics step, in seconds.
    static constexpr float stepTime = 0.02f;

    /// Seconds since the app started.
    static double Now() { return now; }
    /// The length of the last frame, for animations; a stall counts as a quarter of a second.
    static float FrameTime() { return frameTime; }
    /// The time at this very moment, which Now() reaches at the next frame. While the clock follows the
    /// system's steady clock any thread may read it; otherwise it is Now(), for the main thread.
    static double Exact();

private:
    friend class MainLoop;
    friend class RealTimeDriver;

    /// From the present reading on, the clock runs with the system's steady clock, or no longer.
    static void FollowSteadyClock(bool follow);

    static inline double now = 0;
    static inline float frameTime = 0;
};

/// The clock on the user's wall.
namespace WallClock {

/// The local date and time, labelled UTC so that differences ignore daylight-saving changes.
QDateTime Now();

/// Sets the clock to `reading`, from where it follows the game clock instead of the system's.
void SetVirtual(const QDateTime& reading);
void SetReal();

} // namespace WallClock
