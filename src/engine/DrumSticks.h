#pragma once

#include "platform/scene/Node.h"

#include <array>

/// The two sticks that take turns to point at the hits. At angle 0 a stick's tip is on its left.
class DrumSticks : public Node {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Node*, drumSticks1)
    LAYOUT_FIELD(Node*, drumSticks2)

public:
    static constexpr float drumStickHeight = 9.3f;

    /// Gives the hit to the stick whose turn it is; the turn passes whether or not it is `shown`.
    void Strike(QVector2D point, bool shown);
    /// Both put the stick's tip on the point.
    void ShowStick1(QVector2D point) { ShowStick(0, point); }
    void ShowStick2(QVector2D point) { ShowStick(1, point); }
    /// The fifth call after a hit hides its stick.
    void Age();

private:
    Node& Stick(int index) const { return index == 0 ? *drumSticks1 : *drumSticks2; }
    void ShowStick(int index, QVector2D point);

    std::array<int, 2> drumStickWait{};
    bool onStick1Or2 = false;
};
