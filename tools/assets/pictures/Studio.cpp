/*
 * Lights the models with an imagined studio. Surroundings tells what light comes from a direction,
 * blurred for rough surfaces; Gloss and Metal look it up where the surface mirrors the viewer.
 * Diffuse adds up a key light, a fill light and a dim sky. A spot's `lit` dims the key light in
 * Diffuse alone, while `open` dims the other light.
 */
#include "pictures/Studio.h"

#include <array>

namespace {

constexpr Colour warm{1, 0.96f, 0.9f};
constexpr Colour cool{0.8f, 0.9f, 1};

/// An upright strip of light beside the kit. These put the streaks on shells and hoops.
struct Strip {
    // A unit vector with z = 0, as it is compared with a bearing.
    Vec direction;
    float halfWidth;
    Colour light;
};

constexpr std::array<Strip, 5> strips{{
    {{-0.74f, -0.673f}, 0.2f, warm * 3.2f},
    {{0.9f, -0.436f}, 0.1f, cool * 2.2f},
    {{0.26f, -0.966f}, 0.05f, warm * 1.1f},
    {{0.75f, 0.661f}, 0.16f, cool * 1.6f},
    {{-0.9f, 0.436f}, 0.2f, warm * 2.2f},
}};

float Disc(float distance, float radius, float softness) {
    // The factor dims a light as it spreads: a radius of 0.2 with a softness of 0.2 keeps two
    // thirds.
    return Ramp(radius + softness, radius - softness, distance) * radius / (radius + 0.5f * softness);
}

} // namespace

Colour Studio::Surroundings(Vec direction, float blur) {
    const float soft = 0.05f + blur;
    // A dark floor, a bright horizon and a dimmer ceiling: the contrast is what reads as polish.
    const float sky = Ramp(0.02f - soft, 0.02f + soft, direction.z);
    Colour light = Mix(Grey(0.035f), cool * Mix(0.75f, 0.1f, Ramp(0.05f, 0.8f, direction.z)), sky);

    light += warm * (3.4f * Disc(Length(direction - keyDirection), 0.33f, soft + 0.04f));
    light += cool * (1.5f * Disc(Length(direction - Vec{0.5f, -0.5f, 0.707f}), 0.3f, soft + 0.1f));

    // Dropping z makes the strips upright. A direction straight up gives a zero bearing, which
    // lies at a distance of 1 from each strip.
    const Vec bearing = Unit({direction.x, direction.y});
    const float height = Ramp(0.9f + soft, 0.72f - soft, std::abs(direction.z + 0.2f));
    for (const Strip& strip : strips)
        light +=
            strip.light * (height * Disc(Length(bearing - strip.direction), strip.halfWidth, soft + 0.04f));
    return light;
}

Colour Studio::Diffuse(const Spot& spot) {
    constexpr Vec fillDirection{-0.36f, -0.88f, 0.31f};
    const float key = Clamp01(Dot(spot.normal, keyDirection)) * spot.lit;
    const float fill = Square(Clamp01(Dot(spot.normal, fillDirection)));
    return warm * (0.82f * key + 0.95f * fill * spot.open) +
           cool * ((0.2f + 0.14f * spot.normal.z) * spot.open);
}

Colour Studio::Gloss(const Spot& spot, float blur) {
    // The mirrored share rises from 4% head-on to 18% edge-on, and late: at a cosine of 0.5 it is
    // still 4.9%.
    const float grazing = Square(Square(1 - Clamp01(Dot(spot.normal, spot.view))));
    return Surroundings(Reflect(spot.view, spot.normal), blur) * ((0.04f + 0.14f * grazing) * spot.open);
}

Colour Studio::Metal(const Spot& spot, Colour tint, float blur) {
    // Even a fully enclosed spot keeps 15% of its reflection.
    return tint * Surroundings(Reflect(spot.view, spot.normal), blur) * Mix(0.15f, 1.0f, spot.open);
}
