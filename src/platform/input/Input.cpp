/*
 * Routes touch, mouse and key events into one array of fingers and emits a signal for each change.
 * Touch and mouse events first get a time on the game clock, then their handlers go through Press,
 * Move and Release, which update the finger before they emit. A finger is free while its holder is
 * empty; otherwise the holder tells whether a touch point, the mouse or its mirror image has it.
 * Touches pass on to the user interface, while the events of a mouse pinch and the back keys are
 * kept from it.
 */
#include "platform/input/Input.h"

#include "platform/core/Clocks.h"
#include "platform/scene/Stage.h"

#include <QKeyEvent>

namespace {

constexpr int mouse = -1;
constexpr int mirroredMouse = -2;

// In world units: a Ctrl drag that begins nearer than this is on its anchor, and gets the usual reach.
constexpr float shortestReach = 0.3f;
constexpr float usualReach = 2;

// Searches the item and its descendants. An item that wants presses and contains the point settles
// the answer as true, and one that clips and does not contain it as false, since its children
// cannot show there. In the other cases the children decide, because they may reach beyond an item
// that does not clip.
bool TakesPress(const QQuickItem& item, QPointF windowPoint) {
    if (!item.isVisible())
        return false;
    // A text asks for presses only to find links in itself.
    const bool wantsPresses = item.acceptedMouseButtons() && !item.inherits("QQuickText");
    if (wantsPresses || item.clip()) {
        const bool inside = item.contains(item.mapFromScene(windowPoint));
        if (inside ? wantsPresses : item.clip())
            return inside;
    }
    const QList<QQuickItem*> children = item.childItems();
    return std::any_of(children.begin(), children.end(),
                       [windowPoint](const QQuickItem* child) { return TakesPress(*child, windowPoint); });
}

} // namespace

Input::Input() {
    instance = this;
}

Input::~Input() {
    instance = nullptr;
}

bool Input::IsPointerOverUI(QVector2D screenPosition) const {
    return TakesPress(*Stage::instance->Canvas(), Stage::instance->ScreenToWindow(screenPosition));
}

bool Input::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        Stamp(static_cast<QInputEvent&>(*event));
        HandleTouch(static_cast<QTouchEvent&>(*event));
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        Stamp(static_cast<QInputEvent&>(*event));
        return HandleMouse(static_cast<QMouseEvent&>(*event));
    case QEvent::KeyPress:
        return HandleKey(static_cast<QKeyEvent&>(*event));
    case QEvent::TouchCancel:
    case QEvent::FocusOut:
        // The lifts of the fingers may not arrive after these events, and a finger left held would
        // stay down.
        ReleaseAll();
        return false;
    default:
        return false;
    }
}

void Input::Stamp(const QInputEvent& event) {
    // A clock that jumps, as after a suspend, sets the lag anew.
    constexpr double largestLag = 1;
    const double now = GameClock::Exact();
    // An event without a timestamp counts as happening now and leaves the lag alone.
    if (event.timestamp() == 0)
        return void(eventTime = now);
    const double stamp = static_cast<double>(event.timestamp()) * 1e-3;
    // With now = 10 and a stamp of 4 the lag is 6. A stamp of 4.5 handled at 10.52 has a lag of
    // 6.02, so 6 is kept and the event is dated 10.5. A lag of more than 7 would replace it.
    if (const double lag = now - stamp; !stampLag || lag < *stampLag || lag > *stampLag + largestLag)
        stampLag = lag;
    eventTime = std::min(stamp + *stampLag, now);
}

void Input::HandleTouch(const QTouchEvent& event) {
    // A touch pad moves the pointer, which arrives as mouse events.
    if (event.deviceType() == QInputDevice::DeviceType::TouchPad)
        return;
    const auto screen = [](const QEventPoint& point) {
        return Stage::instance->WindowToScreen(point.scenePosition());
    };

    // A pinch is worked out when the first finger moves, so that one is reported last.
    for (int finger = fingerCount - 1; finger >= 0; --finger) {
        for (const QEventPoint& point : event.points()) {
            if (fingers[finger].holder == point.id())
                Move(finger, screen(point));
        }
    }
    // Fingers that lift together are released in their order, and make room for those that land.
    for (int finger = 0; finger < fingerCount; ++finger) {
        for (const QEventPoint& point : event.points()) {
            if (fingers[finger].holder == point.id() && point.state() == QEventPoint::Released)
                Release(finger);
        }
    }
    for (const QEventPoint& point : event.points()) {
        // Looked up anew for each point, since a press takes the lowest free finger. When all four
        // are held this is -1 and the new point is ignored; a point that already holds a finger
        // does not get a second.
        const int finger = FingerHeldBy(std::nullopt);
        if (point.state() == QEventPoint::Pressed && finger >= 0 && FingerHeldBy(point.id()) < 0)
            Press(finger, point.id(), screen(point));
    }
}

bool Input::HandleMouse(const QMouseEvent& event) {
    const bool madeFromTouch = event.source() != Qt::MouseEventNotSynthesized ||
                               event.deviceType() == QInputDevice::DeviceType::TouchScreen;
    // Mouse events made from a touch would report the same finger twice, and a real mouse must not
    // move finger 0 while a touch holds it.
    if (madeFromTouch || (IsDown(0) && fingers[0].holder != mouse))
        return false;

    const QVector2D position = Stage::instance->WindowToScreen(event.scenePosition());
    const bool isLeft = event.button() == Qt::LeftButton;
    if (isLeft && event.type() == QEvent::MouseButtonPress && !IsDown(0)) {
        if (event.modifiers().testFlag(Qt::ControlModifier) && !IsDown(1))
            BeginMousePinch(position);
        else
            Press(0, mouse, position);
    }

    // Read after the press above, so a pinch that has just begun counts, and before the release
    // below, so the event that ends it is kept from the user interface too.
    const bool pinching = fingers[1].holder == mirroredMouse;
    // With the anchor at x = 100 and finger 0 at 130, finger 1 goes to 70. It moves first, as with
    // touches, so that finger 0 reports when both are in place.
    if (pinching)
        Move(1, 2 * mirrorAnchor - (position + pinchOffset));
    Move(0, pinching ? position + pinchOffset : position);
    // The anchor trails the pointer until Ctrl is down, which needs no key event and so no focus.
    if (!pinching && !event.modifiers().testFlag(Qt::ControlModifier))
        mirrorAnchor = position;

    if (isLeft && event.type() == QEvent::MouseButtonRelease) {
        Release(0);
        if (pinching) {
            // What lies under finger 0 when the other lifts is selected: let that be what was pinched.
            Move(0, mirrorAnchor);
            Release(1);
            // Back to the pointer itself, without the pinch's offset.
            Move(0, position);
        }
    }
    return pinching;
}

void Input::BeginMousePinch(QVector2D pointer) {
    // Screen pixels in one world unit, so that the reach does not depend on the size of the
    // window.
    const float unit = static_cast<float>(Stage::instance->MainCamera().pixelHeight) / Camera::worldHeight;
    const float reach = pointer.distanceToPoint(mirrorAnchor) / unit;
    pinchOffset = {};
    // From fingers that all but touch, a few pixels would scale tenfold.
    if (reach < shortestReach) {
        // If a unit spans 100 pixels, a press 20 pixels from the anchor has a reach of 0.2. The
        // anchor then moves to the pointer, and the fingers land 200 pixels to its right and left.
        mirrorAnchor = pointer;
        pinchOffset.setX(usualReach * unit);
    }
    // Finger 1 lands first, so that both are down when finger 0 reports its press.
    Press(1, mirroredMouse, 2 * mirrorAnchor - (pointer + pinchOffset));
    Press(0, mouse, pointer + pinchOffset);
}

bool Input::HandleKey(const QKeyEvent& event) {
    // Repeats of a held Ctrl are left out, or the anchor would follow the pointer; during a pinch
    // it stays where it is.
    if (event.key() == Qt::Key_Control && !event.isAutoRepeat() && fingers[1].holder != mirroredMouse)
        mirrorAnchor = Position(0);
    if (event.key() != Qt::Key_Escape && event.key() != Qt::Key_Back)
        return false;
    // A held key goes back once, though its repeats are still kept from the user interface.
    if (!event.isAutoRepeat())
        emit backPressed();
    return true;
}

// An empty holder finds the lowest free finger; -1 means that there is no match.
int Input::FingerHeldBy(std::optional<int> holder) const {
    for (int finger = 0; finger < fingerCount; ++finger) {
        if (fingers[finger].holder == holder)
            return finger;
    }
    return -1;
}

// The move comes first, so its handlers still see the finger as up, while handlers of the press
// find position, holder and time all set.
void Input::Press(int finger, int holder, QVector2D position) {
    Move(finger, position);
    fingers[finger].holder = holder;
    fingers[finger].pressTime = eventTime;
    emit pressed(finger);
}

void Input::Move(int finger, QVector2D position) {
    if (std::exchange(fingers[finger].position, position) != position)
        emit moved(finger);
}

void Input::Release(int finger) {
    // The holder is cleared before the signal, so handlers see the finger as up. A free finger
    // emits nothing, which lets ReleaseAll go over all of them.
    if (std::exchange(fingers[finger].holder, std::nullopt))
        emit released(finger);
}

void Input::ReleaseAll() {
    for (int finger = 0; finger < fingerCount; ++finger)
        Release(finger);
}
