#include "pictures/Materials.h"
#include "pictures/Noise.h"
#include "pictures/Studio.h"

#include <array>

namespace {

/// How the metal was worked. All but the size run from 0 to about 1.
struct Working {
    float lathing;
    float hammering;
    /// Between two hammer marks, in world units.
    float hammerSpacing;
    /// The dark skin that the oven leaves where no lathe took it off.
    float crust;
    float polish;
};

Working WorkingAt(CymbalWork work, float share, bool onBell) {
    constexpr Working raw{0.2f, 1, 0.15f, 1, 0};
    switch (work) {
    case CymbalWork::lathed:
        return {1, 0.22f, 0.12f, 0, 0.3f};
    case CymbalWork::hammered:
        return {0.75f, 0.9f, 0.17f, 0.15f, 0.4f};
    case CymbalWork::banded:
        return onBell || (share > 0.52f && share < 0.6f) ? raw : Working{0.9f, 0.5f, 0.14f, 0, 0.4f};
    case CymbalWork::raw:
        return share > 0.88f ? Working{1, 0.5f, 0.15f, 0.2f, 0.2f} : raw;
    case CymbalWork::brilliant:
        return {0.6f, 0.16f, 0.2f, 0, 1};
    case CymbalWork::painted:
        break;
    }
    return {0.6f, 0.3f, 0.16f, 0, 0.7f};
}

/// Grooves smear each light into a pair of wedges through the centre.
struct Wedge {
    /// Halfway between the light and the viewer.
    Vec halfway;
    float width;
    Colour light;
};

constexpr std::array<Wedge, 5> wedges{{
    {{-0.23f, 0.3f, 0.926f}, 0.075f, {2.3f, 2.3f, 2.3f}},
    {{-0.23f, 0.3f, 0.926f}, 0.21f, {0.85f, 0.8f, 0.68f}},
    {{-0.37f, -0.17f, 0.913f}, 0.05f, {0.7f, 0.8f, 0.98f}},
    {{-0.37f, -0.17f, 0.913f}, 0.13f, {0.22f, 0.21f, 0.2f}},
    {{0.08f, -0.45f, 0.889f}, 0.035f, {0.2f, 0.2f, 0.22f}},
}};

Colour Sheen(Vec normal, Vec alongGroove, float spread) {
    const Vec across = Unit(Cross(alongGroove, normal));
    const Vec along = Cross(normal, across);
    Colour light;
    for (const Wedge& wedge : wedges)
        light += wedge.light * (Bump(Dot(wedge.halfway, along), wedge.width * spread) *
                                Bump(Dot(wedge.halfway, across), 0.64f));
    return light;
}

/// How the dents of the hammer tilt the surface.
Vec Dents(Vec p, float spacing) {
    const Noise::Cell dent = Noise::NearestCell(p.x / spacing, p.y / spacing);
    const float size = 0.36f + 0.3f * dent.tag;
    return dent.offset * (-Ramp(size, size * 0.6f, Length(dent.offset)) / size);
}

Colour Bronze(const Spot& spot, const Cymbal& cymbal, CymbalWork work, Colour alloy, float seed) {
    const Vec p = spot.position;
    const Vec grain = p + Vec{seed, seed * 0.7f};
    const float r = Length(p.x, p.y);
    const Vec outwards = Unit({p.x, p.y});
    const Working working = WorkingAt(work, r / cymbal.radius, r < cymbal.bellRadius);

    // The cutter's pressure drifts a little as the cymbal turns.
    const float drift = outwards.x * 0.9f + outwards.y * 0.5f;
    const float fine = Noise::Smooth(r * 85 + seed, drift * 2) * working.lathing;
    const float grooves = (0.6f * std::sin(r * 135) + Noise::Smooth(r * 34 + seed, drift)) * working.lathing;
    const float bands = Noise::Smooth(r * 7 + seed, seed) * working.lathing;
    const float hammered = working.hammering * Ramp(0.9f, 1.2f, r / cymbal.bellRadius);

    Spot worked = spot;
    worked.normal = Unit(spot.normal + outwards * (0.06f * grooves + 0.05f * fine) +
                         Dents(grain, working.hammerSpacing) * (0.085f * hammered));

    const float stains = Noise::Clouds(grain.x * 2.2f, grain.y * 2.2f, working.crust > 0.5f ? 6 : 2);
    const float crust =
        Clamp01(working.crust * (0.66f + 0.5f * stains + 0.2f * Noise::Smooth(r * 22, drift)));
    const Colour tint = Mix(alloy, alloy * Colour{0.2f, 0.18f, 0.2f}, crust) *
                        (1 + 0.2f * fine + 0.09f * grooves + 0.13f * bands + 0.08f * stains);

    const Colour sheen =
        Sheen(worked.normal, {-outwards.y, outwards.x}, 1.1f - 0.3f * working.polish + crust);
    // What bounces between the grooves is tinted twice, which keeps the shade rich and not grey.
    const float facing = Square(Clamp01(0.18f + Dot(worked.normal, Studio::keyDirection)));
    const Colour shade =
        tint * Mix(alloy, Grey(1), 0.55f) * ((0.04f + facing) * (0.27f - 0.12f * working.polish));
    const Colour mirror =
        Studio::Metal(worked, tint, 0.3f - 0.2f * working.polish) * (0.11f + 0.14f * working.polish);
    const Colour glint = sheen * sheen * (0.014f * (1 - crust) * (1 + fine));

    // Tarnish gathers at the foot of the bell, and handling keeps the edge bright.
    const float wear = 1 - 0.5f * Bump(r - cymbal.bellRadius - 0.01f, 0.022f) -
                       0.22f * Bump(r - cymbal.bellRadius - 0.04f, 0.11f) -
                       0.25f * Bump(cymbal.radius - r - 0.05f, 0.05f) +
                       0.9f * Bump(cymbal.radius - r - 0.014f, 0.012f);
    return ((tint * sheen + glint + shade) * Mix(0.4f, 1.0f, spot.lit) + mirror) * (wear * spot.open);
}

/// The hi-hat's closed half is the darker one, and a line runs between the two.
float HiHatShade(Vec p) {
    const float closed = Ramp(0.008f, -0.008f, p.x);
    return (1.12f - 0.56f * closed) * (1 - 0.8f * Bump(p.x, 0.011f)) * (1 + 0.5f * Bump(p.x - 0.02f, 0.008f));
}

} // namespace

Colour Materials::OfCymbal(const Spot& spot, const Cymbal& cymbal, const Print& print, const Finish& finish,
                           float seed) {
    // No two cymbals come out of the oven quite alike, and a china is redder than the rest.
    const float heat = cymbal.type == DrumType::china ? 1.2f : 0.3f + 0.7f * Noise::Smooth(seed, 0);
    const Colour alloy = finish.alloy * Colour{1, 1 - 0.11f * heat, 1 - 0.16f * heat};
    if (spot.part == Part::lowerCymbal) {
        const Vec p = spot.position - Cymbal::lowerOffset;
        const float lip = Ramp(-0.085f, -0.035f, Length(p.x, p.y) - cymbal.radius);
        return alloy * (0.01f + lip * (0.3f + 0.8f * Bump(p.y + 0.4f, 0.7f)));
    }
    if (spot.part != Part::cymbal)
        return OfFitting(spot, Finish().plating, alloy * 0.6f);

    Colour colour = Bronze(spot, cymbal, finish.cymbalWork, alloy, seed);
    if (cymbal.type == DrumType::hihat)
        colour = colour * HiHatShade(spot.position);
    const Colour ink = finish.cymbalWork == CymbalWork::painted ? Grey(0.7f) : Grey(0.004f) + colour * 0.025f;
    return Mix(colour, ink, print.InkAt(spot.position));
}
