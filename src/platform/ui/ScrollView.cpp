/*
 * Moves the content of a flickable item along one axis. Drag, wheel and bar all set a clamped
 * offset through SetOffset, and only the flick after a drag is left to the flickable. The offset
 * is not stored here but read back from the flickable. OnBeginDrag sets the origin and time that
 * OnDrag and OnEndDrag measure from, so it must come before them.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Clocks.h"
#include "platform/scene/Stage.h"

namespace {

constexpr double unitsPerNotch = 220;
/// A pointer that rested for this long before it lifted does not flick.
constexpr double restSeconds = 0.1;

} // namespace

QVector2D ScrollView::NormalizedPosition() const {
    // An offset of 100 in a range of 400 is a share of 0.25, which reads (0.25, 1) across and (0,
    // 0.75) down. An empty range would divide by zero.
    const auto share = static_cast<float>(Range() > 0 ? Offset() / Range() : 0);
    return horizontal ? QVector2D(share, 1) : QVector2D(0, 1 - share);
}

void ScrollView::SetNormalizedPosition(QVector2D position) {
    ScrollTo(horizontal ? position.x() : 1 - position.y());
}

void ScrollView::ScrollTo(double share) {
    StopFlick();
    SetOffset(Range() * share);
}

void ScrollView::Follow(DragRelay* relay) {
    // Qt can recognise a repeated connection only for member functions, so lambdas would not do
    // here.
    connect(relay, &DragRelay::beginDrag, this, &ScrollView::OnBeginDrag, Qt::UniqueConnection);
    connect(relay, &DragRelay::drag, this, &ScrollView::OnDrag, Qt::UniqueConnection);
    connect(relay, &DragRelay::endDrag, this, &ScrollView::OnEndDrag, Qt::UniqueConnection);
    connect(relay, &DragRelay::initializePotentialDrag, this, &ScrollView::OnInitializePotentialDrag,
            Qt::UniqueConnection);
    connect(relay, &DragRelay::scroll, this, &ScrollView::OnScroll, Qt::UniqueConnection);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent&) {
    StopFlick();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    lastPoint = Along(event);
    lastTime = GameClock::Now();
    speed = 0;
    // At offset 100 with the pointer at 50 the origin is 150; when the pointer moves to 30, OnDrag
    // sets the offset to 120.
    dragOrigin = Offset() + lastPoint;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const double point = Along(event);
    SetOffset(dragOrigin - point);
    // Averages the last speed with the newest, so 20 units in 0.01 seconds from rest give 1000,
    // not 2000. A move within the same instant is skipped, and its distance counts in the next
    // measurement.
    if (const double now = GameClock::Now(); now > lastTime)
        speed =
            (speed + (point - std::exchange(lastPoint, point)) / (now - std::exchange(lastTime, now))) / 2;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // endDrag also comes when the relay is hidden along with the view, and no flick should start
    // then.
    if (GameClock::Now() - lastTime < restSeconds && isVisible())
        QMetaObject::invokeMethod(flickable, "flick", Q_ARG(qreal, horizontal ? speed : 0),
                                  Q_ARG(qreal, horizontal ? 0 : speed));
}

void ScrollView::OnScroll(const PointerEvent& event) {
    TurnWheel(event.scrollDelta);
}

void ScrollView::TurnWheel(double notches) {
    StopFlick();
    SetOffset(Offset() - notches * unitsPerNotch);
}

double ScrollView::Range() const {
    return content ? std::max(0.0, horizontal ? content->width() - width() : content->height() - height())
                   : 0;
}

double ScrollView::Offset() const {
    return flickable ? flickable->property(horizontal ? "contentX" : "contentY").toDouble() : 0;
}

void ScrollView::SetOffset(double offset) {
    flickable->setProperty(horizontal ? "contentX" : "contentY", std::clamp(offset, 0.0, Range()));
}

double ScrollView::Along(const PointerEvent& event) const {
    // The event's itemPosition would not do: it counts within the relay, which may itself move
    // with the content.
    const QPointF point = mapFromScene(Stage::instance->ScreenToWindow(event.position));
    return horizontal ? point.x() : point.y();
}

void ScrollView::StopFlick() {
    QMetaObject::invokeMethod(flickable, "cancelFlick");
}
