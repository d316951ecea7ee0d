#pragma once

#include "platform/ui/DragRelay.h"

/// A view that scrolls its content along one axis by drag, flick, wheel and bar. UiScrollView draws it.
class ScrollView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY horizontalChanged)
    /// Holds the view's children. Its size is what can be scrolled over.
    LAYOUT_FIELD(Node*, content)
    LAYOUT_FIELD(QQuickItem*, flickable)

public:
    /// x runs from 0 at the left to 1, y from 1 at the top to 0; beyond that while an end is pulled.
    /// Content that fits the view stands at (0, 1).
    QVector2D NormalizedPosition() const;
    /// Sets the position on the view's axis and ends a flick.
    void SetNormalizedPosition(QVector2D position);

    /// Makes the gestures of `relay` scroll this view too. A second call adds nothing.
    Q_INVOKABLE void Follow(DragRelay* relay);

    void OnInitializePotentialDrag(const PointerEvent& event);
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void OnScroll(const PointerEvent& event);

    /// Scrolls as the wheel does, by notches towards the start.
    Q_INVOKABLE void TurnWheel(double notches);
    /// Scrolls as the bar does, to a share of the way from the start to the end.
    Q_INVOKABLE void ScrollTo(double share);
    /// The layout calls this when the content has moved or changed its size.
    Q_INVOKABLE void ReportChange() { emit valueChanged(NormalizedPosition()); }

signals:
    void valueChanged(QVector2D normalizedPosition);
    void horizontalChanged();

private:
    /// All in the view's own units, along its axis.
    double Range() const;
    double Offset() const;
    void SetOffset(double offset);
    double Along(const PointerEvent& event) const;
    void StopFlick();

    bool horizontal = false;
    /// The offset at which the dragging pointer would stand at the view's edge.
    double dragOrigin = 0;
    /// Where and when the pointer was when its speed was last measured.
    double lastPoint = 0;
    double lastTime = 0;
    double speed = 0;
};
