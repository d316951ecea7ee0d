/*
 * Colours the fittings: plating, felt, beaters, rope, footboards, sticks and the dark parts left
 * over. OfFitting branches on the part that was hit, and hands plating to Plated, which branches
 * again on what the surface mirrors. The colours of the head or cymbal and of the shell are passed
 * in for those reflections alone.
 */
#include "pictures/Materials.h"
#include "pictures/Noise.h"
#include "pictures/Studio.h"

namespace {

Colour Plated(const Spot& spot, Colour plating, Colour playingSurface, Colour shell) {
    const Colour room = Studio::Metal(spot, plating, 0.03f);
    const Colour haze = plating * Studio::Diffuse(spot) * 0.07f;
    // The kind of part met by the reflection picks the tint. Plating seen in plating is answered
    // with 30% of the room's reflection instead of a second bounce, and haze is added in every
    // case.
    switch (spot.mirrored) {
    case Part::none:
        return room + haze;
    case Part::head:
    case Part::cymbal:
        return plating * playingSurface * spot.open + haze;
    case Part::shell:
    case Part::woodenHoop:
        return plating * shell * (0.6f * spot.open) + haze;
    case Part::plated:
        return room * 0.3f + haze;
    default:
        return haze;
    }
}

Colour Hickory(const Spot& spot) {
    const Vec p = spot.position;
    // A frequency of 34 across against 0.7 along draws the grain out along x, so the stick has to
    // lie that way; the inner noise makes the lines waver.
    const float grain = Noise::Clouds(p.x * 0.7f, p.y * 34 + 2 * Noise::Smooth(p.x * 0.8f, 0), 3);
    const Colour wood = Mix(Colour{0.82f, 0.55f, 0.27f}, Colour{0.5f, 0.26f, 0.1f}, Ramp(-0.2f, 0.8f, grain));
    const float roundness = 0.3f + 0.7f * Square(spot.normal.z);
    return wood * Studio::Diffuse(spot) * roundness + Grey(0.22f * Bump(spot.normal.y - 0.3f, 0.13f));
}

} // namespace

Colour Materials::OfFitting(const Spot& spot, Colour plating, Colour playingSurface, Colour shell) {
    const Vec p = spot.position;
    const auto fibres = [p] { return Noise::Smooth(p.x * 90, p.y * 90); };
    switch (spot.part) {
    case Part::plated:
        return Plated(spot, plating, playingSurface, shell);
    case Part::felt:
        return Studio::Diffuse(spot) * (0.022f + 0.01f * fibres());
    case Part::beater:
        return Colour{0.86f, 0.82f, 0.72f} * Studio::Diffuse(spot) * (1 + 0.1f * fibres());
    case Part::rope:
        return Colour{0.7f, 0.56f, 0.34f} * Studio::Diffuse(spot) *
               (0.85f + 0.25f * std::sin(70 * (Length(p.x, p.y) + p.z) + 40 * p.x));
    case Part::footboard: {
        // Brushed lengthwise, so the light lies across it in bands.
        const float brushing = 1 + 0.14f * Noise::Smooth(p.x * 110, p.y * 3);
        const float bands = 0.75f + 0.6f * std::sin(3.6f * p.y - 1.6f * p.x + 3.4f);
        return (Studio::Metal(spot, {0.5f, 0.53f, 0.58f}, 0.2f) + Studio::Diffuse(spot) * 0.2f) *
               (brushing * bands);
    }
    case Part::stick:
        return Hickory(spot);
    // Whatever has no case of its own, rubber included, comes out near black with a soft
    // highlight.
    default:
        return Studio::Diffuse(spot) * 0.012f + Studio::Gloss(spot, 0.3f) * 0.6f;
    }
}
