#pragma once

#include "platform/scene/Component.h"

/// The ring around the selected piece. The edit screen makes it under the drum surface and owns it.
class DrumKitUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// In world units.
    OBSERVED_FIELD(float, radius, Radius, 1)

public:
    static inline const QString layoutName = QStringLiteral("DrumKitUILayout");

    /// Called by SetDestroy.
    VoidDelegate OnHideFinished;

    /// Once, before the first Show.
    void Init() { Hide(); }
    /// Takes the piece's world position and its `DrumKit::SpriteRect`.
    void Show(QVector2D xPosition, const QRectF& xSpriteRect);
    void Hide();
    void SetDestroy();
};
