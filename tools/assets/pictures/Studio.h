#pragma once

#include "pictures/Tracer.h"

/// The room in which every picture is lit, and how plain materials look in it.
namespace Studio {

/// Towards the main light, above the far left of the kit.
inline constexpr Vec keyDirection{-0.42f, 0.56f, 0.714f};

/// What a mirror shows in a direction; `blur` runs from 0 for polished to about 0.5 for satin.
Colour Surroundings(Vec direction, float blur);

/// The light that falls on a matt spot.
Colour Diffuse(const Spot& spot);
/// What a clear coat or a film adds to the colour beneath it.
Colour Gloss(const Spot& spot, float blur);
Colour Metal(const Spot& spot, Colour tint, float blur);

} // namespace Studio
