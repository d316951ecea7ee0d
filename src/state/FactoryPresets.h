#pragma once

#include "state/PresetV2.h"

#include <array>

/// Where a ready-made preset puts one of its pieces.
struct LayoutSlot {
    float posX = 0;
    float posY = 0;
    float scale = 0;
    float rotation = 0;

    bool operator==(const LayoutSlot&) const = default;
};

/// The slots kick1, kick2, snare, tomH, tomM, tomL, floor, hihat, crash2, crash1, ride, splash, china.
using KitLayout = std::array<LayoutSlot, 13>;

/// A ready-made preset for every drum set.
namespace FactoryPresets {

constexpr int count = 29;
/// A fresh install gets this many, from the first on.
constexpr int installedCount = 17;

extern const KitLayout tabletLayout;
extern const KitLayout phoneLayout;

/// The preset of that index, from 0 (pop) up to `count`. Each is dated two seconds before the one
/// before it, so that they have distinct keys and the library lists them in this order.
PresetV2 Build(int index, const KitLayout& layout);

} // namespace FactoryPresets
