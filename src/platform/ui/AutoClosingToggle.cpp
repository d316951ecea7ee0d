#include "platform/ui/AutoClosingToggle.h"

#include "platform/scene/Stage.h"

#include <limits>

namespace {

constexpr double openSeconds = 5;
/// Longer than a tap that was under way as the popup closed, shorter than a new decision.
constexpr double shieldSeconds = 0.3;

/// Takes every press and does nothing with it. The drum surface counts it as interface.
class PressShield : public QQuickItem {
public:
    PressShield() {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void touchEvent(QTouchEvent* event) override { event->accept(); }
};

} // namespace

AutoClosingToggle::~AutoClosingToggle() = default;

void AutoClosingToggle::Toggle() {
    const bool wasOpen = open;
    Close();
    if (!wasOpen)
        StartRoutine(IShowContainer());
}

void AutoClosingToggle::Close() {
    StopAllRoutines();
    shield.reset();
    HideContainer();
}

Routine AutoClosingToggle::IShowContainer() {
    ShowContainer();
    co_await Seconds(openSeconds);
    RaiseShield();
    HideContainer();
    co_await Seconds(shieldSeconds);
    shield.reset();
}

void AutoClosingToggle::RaiseShield() {
    QQuickItem* canvas = Stage::instance->Canvas();
    if (!container || !canvas)
        return;
    shield = std::make_unique<PressShield>();
    shield->setParentItem(canvas);
    shield->setZ(std::numeric_limits<qreal>::max());
    const QRectF place = container->mapRectToItem(canvas, container->boundingRect());
    shield->setPosition(place.topLeft());
    shield->setSize(place.size());
}

void AutoClosingToggle::SetOpen(bool value) {
    if (std::exchange(open, value) != value)
        emit openChanged();
}
