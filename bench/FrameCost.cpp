/*
 * Times work by the calling thread's processor clock, so sleeping and waiting for other threads do
 * not count.
 */
#include "FrameCost.h"

#include "platform/scene/Stage.h"
#include "support/Rig.h"

#include <ctime>

namespace {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

double ThreadMs(const std::function<void()>& action) {
    const double start = ThreadMilliseconds();
    action();
    return ThreadMilliseconds() - start;
}

FrameCost StepAndDraw(Rig& rig) {
    QQuickWindow* window = &Stage::instance->Window();
    double synchronised = 0;
    double rasterising = 0;
    // Ends both connections on return, since their lambdas refer to locals of this call.
    const QObject links;
    QObject::connect(window, &QQuickWindow::afterSynchronizing, &links,
                     [&] { synchronised = ThreadMilliseconds(); });
    QObject::connect(window, &QQuickWindow::frameSwapped, &links,
                     [&] { rasterising += ThreadMilliseconds() - synchronised; });

    const double start = ThreadMilliseconds();
    rig.Step();
    // Still zero if the step drew nothing, so a frame is asked for here, within the measured time.
    if (synchronised == 0) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &request);
    }
    const double whole = ThreadMilliseconds() - start;
    // Of 10 ms with 6 between the two signals, `own` is 4 and `rasterised` the whole 10.
    return {whole - rasterising, whole};
}
