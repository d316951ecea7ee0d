#include "engine/DrumSticks.h"

#include <QtMath>

#include <algorithm>

namespace {

// The drummer's hands move up and down these two lines.
constexpr float leftAnchor = -4;
constexpr float rightAnchor = 4;
constexpr int lifetime = 5;

} // namespace

void DrumSticks::Strike(QVector2D point, bool shown) {
    if (shown)
        onStick1Or2 ? ShowStick1(point) : ShowStick2(point);
    onStick1Or2 = !onStick1Or2;
}

void DrumSticks::ShowStick(int index, QVector2D point) {
    const float anchor = point.x() < 0 ? leftAnchor : rightAnchor;
    // Out of the hand's reach the stick lies flat, with its tip still on the hit.
    const float lean = std::asin(std::clamp((point.x() - anchor) / drumStickHeight, -1.0f, 1.0f));
    Node& stick = Stick(index);
    stick.SetAngle(-qRadiansToDegrees(lean) - 90);
    stick.SetPosition(point - QVector2D(std::sin(lean), std::cos(lean)) * drumStickHeight / 2);
    stick.SetActive(true);
    drumStickWait[index] = 0;
}

void DrumSticks::Age() {
    for (const int index : {0, 1}) {
        if (Stick(index).ActiveSelf() && ++drumStickWait[index] >= lifetime)
            Stick(index).SetActive(false);
    }
}
