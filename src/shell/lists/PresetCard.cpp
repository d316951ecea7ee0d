#include "shell/lists/PresetCard.h"

#include "catalogue/PieceAssets.h"
#include "catalogue/SetColours.h"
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

/// How far the pieces reach from the middle of the stage, sideways and up or down.
QVector2D Reach(const std::vector<const PresetKitV2*>& kits) {
    QVector2D reach;
    for (const PresetKitV2* kit : kits) {
        if (const DtDrum* drum = DrumSets::FindPiece(kit->name)) {
            const float radius = PieceShape::Of(drum->type).radius * std::abs(kit->scale);
            reach = {std::max(reach.x(), std::abs(kit->posX) + radius),
                     std::max(reach.y(), std::abs(kit->posY) + radius)};
        }
    }
    return reach;
}

} // namespace

const PresetV2& PresetCard::Preset() const {
    return *GameControl::instance->activePresets.at(Index());
}

bool PresetCard::Shows(int item) const {
    const PresetList& presets = GameControl::instance->activePresets;
    return drawn && item >= 0 && item < std::ssize(presets) && *drawn == *presets[item];
}

void PresetCard::Fill() {
    const PresetV2& preset = Preset();
    drawn = preset;
    Describe(preset);
    const std::vector<const PresetKitV2*> kits = InDrawingOrder(preset.Kits());
    tone = SetColours::Of(kits.empty() ? QString() : kits.front()->name);
    emit toneChanged();
    containerDrumkit->SetSize(2 * previewUnit * Reach(kits));
    for (const PresetKitV2* kit : kits)
        loadPresetDrumKit(kit->name, containerDrumkit, QVector2D(kit->posX, kit->posY) * previewUnit,
                          kit->scale, owner);
}
