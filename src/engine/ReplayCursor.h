#pragma once

#include <QVector2D>

#include <optional>
#include <vector>

/// Where a replay stands in its touches. `now` is the game clock; a `share` is a part of the length.
class ReplayCursor {
public:
    struct Touch {
        QVector2D point;
        float time;
    };

    static constexpr float skipSeconds = 5;

    /// Takes touches in the order of their times, and stands stopped at the first.
    void Load(std::vector<Touch> recorded, double now);

    bool IsRunning() const { return running; }
    bool IsPastTheEnd() const { return next >= touches.size(); }
    /// The `now` that counts as the replay's 0.
    double StartTime() const { return startTime; }
    /// The time of the last touch.
    float Length() const { return touches.empty() ? 0 : touches.back().time; }

    /// A touch with its time on the clock of `now`.
    struct Due {
        QVector2D point;
        double time;
    };

    /// The next touch if the replay runs and its time has passed; the cursor then moves on by one.
    std::optional<QVector2D> TakeDue(double now);
    /// The same for touches due before `until`, which may lie ahead, to be heard at their times: each
    /// is given once, until the cursor is started, paused, stopped or moved.
    std::optional<Due> TakeAhead(double until);

    /// From the first touch when stopped, else from the pause.
    void Start(double now);
    void Pause(double now);
    void PauseAt(float share);
    void Stop(double now);

    /// These three leave it running or not, and do nothing when no touch lies where they lead.
    void Seek(float share, double now);
    void SkipForward();
    void SkipBackward(double now);

private:
    std::size_t FirstAfter(double time, std::size_t from = 0) const;
    void GoTo(double time, double now);
    void Rewind(double now);

    std::vector<Touch> touches;
    std::size_t next = 0;
    std::size_t ahead = 0;
    double startTime = 0;
    /// None while the replay has not been paused since it was last stopped.
    std::optional<double> pauseTime;
    bool running = false;
};
