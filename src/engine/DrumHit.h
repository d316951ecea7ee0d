#pragma once

#include "platform/scene/Component.h"

/// The rings that grow from the hits. Two take turns, so that two quick hits each get their own.
class DrumHit : public Component {
    Q_OBJECT
    QML_ELEMENT
    LAYOUT_FIELD(Node*, drumHit1)
    LAYOUT_FIELD(Node*, drumHit2)

public:
    static constexpr float defaultScale = 0.3f;
    static constexpr float lastScale = 1.2f;
    /// Growth of the scale in a second.
    static constexpr float animateSpeed = 3.5f;

    void ShowDrumHit(QVector2D point);

protected:
    void OnStep() override;

private:
    bool turn = false;
};
