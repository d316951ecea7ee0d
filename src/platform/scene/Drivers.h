#pragma once

#include <QAnimationDriver>
#include <QDateTime>
#include <QTimer>

/// Advances the main loop with the real time, at its target frame rate, while Qt's event loop runs.
class RealTimeDriver {
public:
    RealTimeDriver();
    ~RealTimeDriver();
    RealTimeDriver(const RealTimeDriver&) = delete;
    RealTimeDriver& operator=(const RealTimeDriver&) = delete;

private:
    void RunFrame();

    QTimer timer;
    double nextFrame = 0;
};

/// Advances the main loop by hand. The wall clock and Qt's animations follow the game clock.
class VirtualDriver : private QAnimationDriver {
public:
    explicit VirtualDriver(const QDateTime& wallClock);
    ~VirtualDriver() override;

    /// One frame of that length, with the events that are waiting.
    void RunFrame(double seconds);

private:
    qint64 elapsed() const override;
    void start() override;

    double startTime = 0;
};
