#pragma once

#include "platform/scene/Fields.h"

#include <QQuickItem>

/// The stage floor: a pool of light that falls off to the edges. It is painted once, pixel for pixel,
/// so that drawing a part of it again is a plain copy.
class Backdrop : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(QColor, centre)
    LAYOUT_FIELD(QColor, edge)

public:
    Backdrop();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};
