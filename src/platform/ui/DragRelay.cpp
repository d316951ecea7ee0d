/*
 * Turns the mouse events of an item into gesture signals. A press opens a gesture, moves past a
 * threshold make it a drag, and release, loss of the grab, hiding and Cancel all close it through
 * EndGesture. `pressed` and `dragging` hold the state between events.
 */
#include "platform/ui/DragRelay.h"

#include "platform/scene/Stage.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QStyleHints>

namespace {

PointerEvent ToPointerEvent(const QSinglePointEvent& event) {
    return {Stage::instance->WindowToScreen(event.scenePosition()), event.position()};
}

} // namespace

DragRelay::DragRelay(QQuickItem* parent) : Node(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void DragRelay::mousePressEvent(QMouseEvent* event) {
    // Without these, a Flickable around the relay could take the grab over in the middle of the
    // gesture.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    press = last = ToPointerEvent(*event);
    pressScenePoint = event->scenePosition();
    SetPressed(true);
    emit pointerDown(last);
    emit initializePotentialDrag(last);
}

void DragRelay::mouseMoveEvent(QMouseEvent* event) {
    // After Cancel the moves still arrive here, but belong to no gesture.
    if (!Pressed())
        return;
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    if (!dragging && QLineF(pressScenePoint, event->scenePosition()).length() < threshold)
        return;
    last = ToPointerEvent(*event);
    // However few moves a quick hand makes, the drag begins where the press was.
    if (!std::exchange(dragging, true))
        emit beginDrag(press);
    // A listener to beginDrag may have ended the gesture, and no drag may follow its endDrag.
    if (dragging)
        emit drag(last);
}

void DragRelay::mouseReleaseEvent(QMouseEvent* event) {
    // Must be settled before EndGesture clears both flags.
    const bool isClick = Pressed() && !dragging && contains(event->position());
    last = ToPointerEvent(*event);
    EndGesture();
    if (isClick)
        emit clicked();
}

void DragRelay::Cancel() {
    // The relay keeps the pointer to the end, so that nothing beneath takes up the rest of the gesture.
    EndGesture();
}

void DragRelay::mouseUngrabEvent() {
    EndGesture();
}

void DragRelay::touchUngrabEvent() {
    EndGesture();
}

void DragRelay::wheelEvent(QWheelEvent* event) {
    if (!isSignalConnected(QMetaMethod::fromSignal(&DragRelay::scroll)))
        return event->ignore();
    PointerEvent turn = ToPointerEvent(*event);
    // Both axes count, so a sideways wheel scrolls too. An angle of 60 out of 120 per step gives
    // half a notch.
    turn.scrollDelta = static_cast<float>(event->angleDelta().x() + event->angleDelta().y()) /
                       float{QWheelEvent::DefaultDeltasPerStep};
    emit scroll(turn);
}

void DragRelay::itemChange(ItemChange change, const ItemChangeData& data) {
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue)
        EndGesture();
}

void DragRelay::EndGesture() {
    // One gesture can end in two ways, such as by release and then loss of the grab; the second
    // finds nothing pressed. The flags are cleared before endDrag and pointerUp, so a listener
    // that calls Cancel does not set them off again.
    if (!Pressed())
        return;
    SetPressed(false);
    if (std::exchange(dragging, false))
        emit endDrag(last);
    emit pointerUp(last);
}
