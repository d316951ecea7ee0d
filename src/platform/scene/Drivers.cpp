/*
 * Turns passing time into frames of the main loop. One driver re-arms a single-shot timer after
 * each frame and hands on the real time that went by; the other takes frame lengths from its
 * caller, then moves running animations and delivers waiting events.
 */
#include "platform/scene/Drivers.h"

#include "platform/scene/MainLoop.h"

#include <QCoreApplication>

#include <cmath>

RealTimeDriver::RealTimeDriver() {
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.callOnTimeout([this] { RunFrame(); });
    // The sound and the input's timestamps are set against the same clock.
    GameClock::FollowSteadyClock(true);
    nextFrame = GameClock::Now();
    timer.start(0);
}

RealTimeDriver::~RealTimeDriver() {
    GameClock::FollowSteadyClock(false);
}

void RealTimeDriver::RunFrame() {
    MainLoop::instance->Advance(GameClock::Exact() - GameClock::Now());

    // Timers count whole milliseconds; aiming at due times keeps the average rate exact.
    const double finished = GameClock::Exact();
    // A late frame shifts the schedule instead of causing a burst: at 120 frames per second, a
    // frame due at 1.000 that finishes at 1.020 puts the next at 1.020, not 1.008.
    nextFrame = std::max(nextFrame + 1.0 / MainLoop::instance->TargetFrameRate(), finished);
    timer.start(static_cast<int>(std::lround((nextFrame - finished) * 1000)));
}

VirtualDriver::VirtualDriver(const QDateTime& wallClock) {
    WallClock::SetVirtual(wallClock);
    install();
}

VirtualDriver::~VirtualDriver() {
    uninstall();
    WallClock::SetReal();
}

void VirtualDriver::RunFrame(double seconds) {
    MainLoop::instance->Advance(seconds);
    if (isRunning())
        advance();
    QCoreApplication::processEvents();
    // processEvents alone can leave deletions from deleteLater pending, so they are delivered
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 VirtualDriver::elapsed() const {
    return qRound64((GameClock::Now() - startTime) * 1000);
}

void VirtualDriver::start() {
    startTime = GameClock::Now();
    QAnimationDriver::start();
}
