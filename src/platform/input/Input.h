#pragma once

#include <QObject>
#include <QVector2D>

#include <array>
#include <optional>

class QInputEvent;
class QKeyEvent;
class QMouseEvent;
class QTouchEvent;

/// Turns the window's events into four fingers and a back key, and reports each there and then,
/// before the user interface sees it. Positions are screen pixels (see Camera).
///
/// The mouse is finger 0. Since a desktop has no second finger, pressing Ctrl fixes an anchor at the
/// pointer, and a drag while Ctrl is held also moves finger 1, mirrored about that anchor. A drag that
/// begins on the anchor itself holds a finger on either side of where it began.
class Input : public QObject {
    Q_OBJECT

public:
    static constexpr int fingerCount = 4;
    static inline Input* instance = nullptr;

    Input();
    ~Input() override;

    /// Where the finger is, or last was.
    QVector2D Position(int finger) const { return fingers[finger].position; }
    bool IsDown(int finger) const { return fingers[finger].holder.has_value(); }
    /// When the finger last landed, on the game clock: the time of its event, which may be earlier than
    /// the frame that takes it.
    double PressTime(int finger) const { return fingers[finger].pressTime; }

    /// Whether an element that takes presses (a button, a scroll view, a panel) lies under the point.
    bool IsPointerOverUI(QVector2D screenPosition) const;

signals:
    void pressed(int finger);
    void moved(int finger);
    void released(int finger);
    void backPressed();

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private:
    struct Finger {
        QVector2D position;
        /// The id of the touch point that holds it down, or one of the two that stand for the mouse.
        std::optional<int> holder;
        double pressTime = 0;
    };

    /// The event's timestamp counts milliseconds from some start of its own; the smallest lag seen
    /// between it and the game clock is taken as that of an event handled as soon as it came.
    void Stamp(const QInputEvent& event);

    void HandleTouch(const QTouchEvent& event);
    /// These two return whether the event is kept from the user interface.
    bool HandleMouse(const QMouseEvent& event);
    bool HandleKey(const QKeyEvent& event);
    void BeginMousePinch(QVector2D pointer);

    int FingerHeldBy(std::optional<int> holder) const;
    void Press(int finger, int holder, QVector2D position);
    void Move(int finger, QVector2D position);
    void Release(int finger);
    void ReleaseAll();

    std::array<Finger, fingerCount> fingers;
    QVector2D mirrorAnchor;
    /// From the pointer to finger 0, while the mouse holds both fingers.
    QVector2D pinchOffset;
    /// The game clock less the timestamps, in seconds.
    std::optional<double> stampLag;
    double eventTime = 0;
};
