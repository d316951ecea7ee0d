/*
 * Colours a shell or hoop in two steps: Pigment picks the bare colour from the place on the
 * surface, and OfShell lights it. Most of the variation comes from noise and sines over `u` and
 * `v`, which are world units, so its scale does not depend on the size of the drum. Stripes and
 * the fade of the burst follow `share`, the part of the width passed, and so stretch with it.
 */
#include "pictures/Materials.h"
#include "pictures/Noise.h"
#include "pictures/Studio.h"

namespace {

/// From 0 to 1: long growth lines, and the flame that crosses them.
float Grain(float u, float v) {
    const float wander = Noise::Clouds(u * 0.9f, v * 3, 2);
    // The noise is about 27 times finer across than along, which draws it out into long lines;
    // `wander` makes them waver.
    const float lines = Noise::Clouds(u * 1.1f, v * 30 + wander * 5, 3);
    return Clamp01(0.35f + 0.75f * lines + 0.13f * Noise::Smooth(u * 20 + wander * 4, v * 3));
}

Colour Sparkle(const ShellFinish& shell, float u, float v) {
    const float flake = Noise::Hash(Noise::Floor(u * 85), Noise::Floor(v * 70));
    // Flakes above 0.88, about one in eight, also flash in the accent colour.
    return shell.colour * (0.45f + 0.9f * flake) + shell.accent * (1.1f * Ramp(0.88f, 1, flake));
}

Colour Pearl(const ShellFinish& shell, float u, float v) {
    const float warp = Noise::Smooth(u * 14, v * 14) * 0.3f;
    const Noise::Cell chip = Noise::NearestCell(u * 7 + warp, v * 11 - warp);
    // The offset shades a chip from side to side, and its tag decides which way, so that
    // neighbours can seem tilted differently.
    const float shimmer = Clamp01(chip.tag + 0.7f * chip.offset.x * (chip.tag < 0.5f ? 1 : -1));
    // The fourth power holds the accent back for the brightest spots: a shimmer of 0.5 mixes in a
    // sixteenth.
    return Mix(shell.colour * 0.55f, Mix(shell.colour, shell.accent, Square(Square(shimmer))), shimmer);
}

Colour Stripes(const ShellFinish& shell, float share) {
    constexpr Colour gold{0.95f, 0.58f, 0.01f};
    return Mix(Mix(shell.accent, gold, Ramp(0.33f, 0.37f, share)), shell.colour, Ramp(0.63f, 0.67f, share));
}

Colour Pigment(const ShellFinish& shell, float u, float v, float share) {
    switch (shell.pattern) {
    case Pattern::wood:
        return Mix(shell.colour, Mix(shell.accent, shell.colour * 0.3f, 0.6f), Grain(u, v));
    case Pattern::burst:
        // The ramp ends beyond the edge, where the distance from the middle is 0.5, so about 4% of
        // the inner colour remains there.
        return Mix(shell.colour * (1.25f - 0.7f * Grain(u, v)), shell.accent,
                   Ramp(0.08f, 0.56f, std::abs(share - 0.5f)));
    case Pattern::sparkle:
        return Sparkle(shell, u, v);
    case Pattern::pearl:
        return Pearl(shell, u, v);
    case Pattern::oyster: {
        const float swirl = Noise::Clouds(u * 2.2f, v * 16 + 3 * Noise::Clouds(u * 3, v * 5, 2), 3);
        return Mix(shell.colour, shell.accent, Square(Ramp(-0.25f, 0.55f, swirl)));
    }
    case Pattern::stripes:
        return Stripes(shell, share);
    case Pattern::checks:
        return Mix(shell.colour, shell.accent, Ramp(-0.08f, 0.08f, std::sin(u * 20) * std::sin(v * 15)));
    case Pattern::tiger: {
        const float band = std::sin(u * 15 + v * 9 + 5 * Noise::Clouds(u * 2.5f, v * 4, 2));
        return Mix(shell.colour, shell.accent, Ramp(0.2f, 0.45f, band));
    }
    case Pattern::brushed:
        return shell.colour * (1 + 0.16f * Noise::Smooth(u * 2, v * 80));
    case Pattern::lacquer:
        break;
    }
    return shell.colour;
}

} // namespace

Colour Materials::OfShell(const Spot& spot, const ShellFinish& shell, float around, float across,
                          float width) {
    // `width` must not be zero.
    const Colour pigment = Pigment(shell, around, across, across / width);
    if (shell.pattern == Pattern::brushed)
        return Studio::Metal(spot, pigment * 0.7f, 0.2f) + pigment * Studio::Diffuse(spot) * 0.25f;
    // Light that the pigment scatters around the streaks gives a finish its depth.
    const Colour glow = Studio::Metal(spot, pigment, 0.4f) * 0.3f;
    return pigment * Studio::Diffuse(spot) * 0.8f + glow + Studio::Gloss(spot, 0.02f) * 1.5f;
}
