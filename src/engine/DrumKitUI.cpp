/*
 * Sizes the ring to a quarter of the sprite's longer side, converted to world units, and moves it
 * to (99, 99) when hidden.
 */
#include "engine/DrumKitUI.h"

#include "state/StaticData.h"

void DrumKitUI::Show(QVector2D xPosition, const QRectF& xSpriteRect) {
    SetActive(true);
    SetPosition(xPosition);
    const auto side = static_cast<float>(std::max(xSpriteRect.width(), xSpriteRect.height()));
    SetRadius(side * 0.25f / StaticData::screenToWorldScale);
}

void DrumKitUI::Hide() {
    SetActive(false);
    SetPosition({99, 99});
}

void DrumKitUI::SetDestroy() {
    if (OnHideFinished)
        OnHideFinished();
    Destroy();
}
