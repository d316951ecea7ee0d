#pragma once

#include "platform/scene/Component.h"

/// What the main menu needs of its strip of products, which lives in a higher layer: the root of the
/// template AffiliateListLayout.
class AffiliateStrip : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface")

public:
    /// The menu calls this on every opening.
    virtual void Hide() = 0;
};
