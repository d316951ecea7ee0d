#pragma once

#include "platform/scene/Node.h"

#include <QColor>

/// An image that the code can change. UiPicture, UiIcon and UiBar draw it.
class Picture : public Node {
    Q_OBJECT
    QML_ELEMENT
    /// For UiPicture a packaged path or an address; for UiIcon the name of a Material icon.
    OBSERVED_FIELD(QString, sprite, Sprite, {})
    /// Of an icon or a bar.
    OBSERVED_FIELD(QColor, color, Color, Qt::white)
    /// The share of a bar that is filled, 0 to 1.
    OBSERVED_FIELD(float, fillAmount, FillAmount, 1)
};
