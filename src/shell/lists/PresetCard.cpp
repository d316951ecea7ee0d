#include "shell/lists/PresetCard.h"

#include "engine/LivePieces.h"
#include "state/GameControl.h"

#include <algorithm>
#include <cmath>

namespace {

/// Far beyond any screen, as a distance and as a scale.
constexpr float largestValue = 1000;

/// A stranger's preset may hold any numbers at all.
bool IsDrawable(const PresetKitV2& kit) {
    return std::abs(kit.posX) < largestValue && std::abs(kit.posY) < largestValue &&
           std::abs(kit.scale) < largestValue;
}

/// From the bottom up, and no more than the drum surface would take.
std::vector<const PresetKitV2*> InDrawingOrder(const PresetKitList& kits) {
    std::vector<const PresetKitV2*> drawn;
    for (const PresetKitPtr& kit : kits) {
        if (kit && IsDrawable(*kit) && std::ssize(drawn) < LivePieces::capacity)
            drawn.push_back(kit.get());
    }
    std::ranges::stable_sort(drawn, {}, &PresetKitV2::order);
    return drawn;
}

} // namespace

const PresetV2& PresetCard::Preset() const {
    return *GameControl::instance->activePresets.at(Index());
}

void PresetCard::Fill() {
    const PresetV2& preset = Preset();
    Describe(preset);
    for (const PresetKitV2* kit : InDrawingOrder(preset.Kits()))
        loadPresetDrumKit(kit->name, containerDrumkit, QVector2D(kit->posX, kit->posY) * previewUnit,
                          kit->scale, Index());
}
