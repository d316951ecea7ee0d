#pragma once

#include "platform/scene/Node.h"

/// One moment of a gesture.
struct PointerEvent {
    Q_GADGET
    QML_VALUE_TYPE(pointerEvent)
    Q_PROPERTY(QVector2D position MEMBER position)
    Q_PROPERTY(QPointF itemPosition MEMBER itemPosition)

public:
    /// In screen pixels.
    QVector2D position;
    /// The same point within the relay, as a layout counts.
    QPointF itemPosition;
    /// Of a scroll event: the wheel's notches, positive towards the content's start.
    float scrollDelta = 0;
};

/// An invisible element that reports the gestures that begin on it. It keeps them: a scroll view
/// around it moves only if they are forwarded (ScrollView::Follow).
class DragRelay : public Node {
    Q_OBJECT
    QML_ELEMENT
    OBSERVED_FIELD(bool, pressed, Pressed, false)

public:
    explicit DragRelay(QQuickItem* parent = nullptr);

    /// Ends the gesture under way, as if it had been taken away; the rest of it does nothing.
    void Cancel();

signals:
    void pointerDown(const PointerEvent& event);
    void initializePotentialDrag(const PointerEvent& event);
    /// Once the pointer has moved far enough to make a drag, with the press: a drag counts from there.
    void beginDrag(const PointerEvent& event);
    void drag(const PointerEvent& event);
    /// This and pointerUp also come when the gesture is taken away, as when the relay is hidden.
    void endDrag(const PointerEvent& event);
    void pointerUp(const PointerEvent& event);
    /// A press and release with no drag between them.
    void clicked();
    /// While nothing listens to this, the wheel goes to what lies beneath.
    void scroll(const PointerEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void EndGesture();

    PointerEvent press;
    PointerEvent last;
    QPointF pressScenePoint;
    bool dragging = false;
};
