#include "engine/EditGestures.h"

#include "state/StaticData.h"

#include <QtMath>

namespace {

QVector2D Midpoint(EditGestures::Fingers fingers) {
    return (fingers.first + fingers.second) / 2;
}

float Direction(QVector2D line) {
    return qRadiansToDegrees(std::atan2(line.y(), line.x()));
}

} // namespace

void EditGestures::PressFirst(Fingers now) {
    // A press on the interface is followed too: it may drag a new piece out of a palette.
    onPress1 = true;
    previous = now;
    if (onPress2)
        target.OnTouchBegan(StaticData::ScreenToWorldPointV2(Midpoint(now)));
    else if (!target.IsPointerOverUI(now.first))
        target.OnTouchBegan(StaticData::ScreenToWorldPointV2(now.first));
}

void EditGestures::PressSecond(Fingers now) {
    onPress2 = true;
    previous.second = now.second;
}

void EditGestures::MoveFirst(Fingers now) {
    if (!onPress1)
        return;
    if (onPress2)
        Pinch(now);
    else
        target.OnTouchMoved((now.first - previous.first) / StaticData::screenToWorldScale);
    previous = now;
}

void EditGestures::Pinch(Fingers now) {
    target.OnTouchMoved((Midpoint(now) - Midpoint(previous)) / StaticData::screenToWorldScale);

    // Fingers on one spot have no direction, and a piece shrunk to nothing could never be touched again.
    const QVector2D line = now.second - now.first;
    const QVector2D lineBefore = previous.second - previous.first;
    if (!line.isNull() && !lineBefore.isNull())
        target.OnTouchPinched(line.length() / lineBefore.length(), Direction(line) - Direction(lineBefore));
}

void EditGestures::ReleaseFirst() {
    onPress1 = false;
    target.OnTouchEnded();
}

void EditGestures::ReleaseSecond(Fingers now) {
    if (std::exchange(onPress2, false))
        target.OnTouchBegan(StaticData::ScreenToWorldPointV2(now.first));
}

void EditGestures::Cancel() {
    onPress2 = false;
    ReleaseFirst();
}
