#pragma once

#include "platform/scene/Node.h"

#include <QRectF>

/// The two keys in the top-left corner of the play screen. The drum surface takes the touches in these
/// zones, and each key is drawn from its zone, so that whatever looks like a key acts as one.
namespace CornerZones {

// World units from the screen's top-left corner.
constexpr float height = 0.7f;
constexpr float menuEnd = 1.1f;
constexpr float recordEnd = 2.1f;
/// Between a key and the screen's edges or the other key. A key's lower edge is that of its zone.
constexpr float margin = 0.06f;

/// The face of the key whose zone spans `from` to `to`, in canvas units from `origin`, which lies that
/// many world units right of and below the corner.
inline QRectF Face(float from, float to, QPointF origin) {
    const QPointF topLeft(from + margin, margin);
    const QPointF bottomRight(to - margin, height);
    return {(topLeft - origin) * Node::canvasUnitsPerWorldUnit,
            (bottomRight - origin) * Node::canvasUnitsPerWorldUnit};
}

inline QRectF MenuFace(QPointF origin) {
    return Face(0, menuEnd, origin);
}
inline QRectF RecordFace(QPointF origin) {
    return Face(menuEnd, recordEnd, origin);
}

} // namespace CornerZones
