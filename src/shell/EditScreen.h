#pragma once

#include "platform/scene/Component.h"

/// What CanvasManager needs of the edit screen, which lives in a higher layer.
class EditScreen : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface")

public:
    /// Activates the screen in its bare state: the edit bar and nothing else.
    virtual void SetEdit() = 0;
    /// Also comes when the screen was never shown.
    virtual void Hide() = 0;
};
