/*
 * Builds two pedals as distance fields: each piece is offered to a Nearest, which keeps the
 * closest. The kick's pedal joins whatever its caller has gathered, while the hi-hat's is a Model
 * of its own; both use the same footboard and chain. Points are moved into the frame of a piece
 * before it is measured, and `side` mirrors x so that one description yields a left and a right
 * piece.
 */
#include "pictures/Pedal.h"

#include "pictures/Distance.h"

using namespace Distance;

namespace {

/// A cast plate, widest under the ball of the foot, with rubber treads. Its toe points up the picture.
void AddFootboard(Nearest& nearest, Vec p, float halfWidth, float halfLength) {
    const float width = halfWidth * (0.76f + 0.24f * Bump(p.y / halfLength - 0.35f, 0.75f));
    const float outline = Rectangle(p.x, p.y, width, halfLength, halfWidth * (p.y > 0 ? 0.62f : 0.15f));
    nearest.Add(Part::footboard, 0.9f * Plate(outline, p.z, 0.04f, 0.035f));

    // The share of |x| bends the strips into chevrons that point to the toe.
    const float chevrons = std::abs(Repeat(p.y + 0.45f * std::abs(p.x), 0.17f)) - 0.034f;
    // Taking the largest intersects the shapes: the treads stop 0.085 inside the outline and leave
    // a groove 0.07 wide down the middle.
    const float treads = std::max({chevrons, outline + 0.085f, 0.035f - std::abs(p.x)});
    nearest.Add(Part::rubber, 0.85f * Plate(treads, p.z - 0.03f, 0.026f, 0.015f));
}

/// Runs along y.
void AddChain(Nearest& nearest, Vec p, float halfLength) {
    const float ends = std::abs(p.y) - halfLength;
    const Vec link{p.x, Repeat(p.y, 0.085f), p.z};
    const float sides = Roller({std::abs(p.x) - 0.05f, link.y, p.z}, 0.045f, 0.014f, 0.01f);
    nearest.Add(Part::plated, std::max(ends, std::min(sides, Roller(link, 0.022f, 0.075f, 0.01f))));
}

Nearest NearestOfHiHatPedal(Vec p) {
    Nearest nearest;
    const Vec side{std::abs(p.x), p.y, p.z};
    // Skewing z by y slopes the board: its middle lies near 0 at the heel, where y is -0.78, and
    // at 0.16 at the toe, where y is 0.82.
    AddFootboard(nearest, {p.x, p.y - 0.02f, p.z - 0.1f * p.y - 0.08f}, 0.47f, 0.8f);
    AddChain(nearest, p - Vec{0, 0.92f, 0.2f}, 0.16f);

    const Vec heel = p - Vec{0, -0.99f, 0};
    nearest.Add(Part::footboard, Plate(Rectangle(heel.x, heel.y, 0.36f, 0.16f, heel.y < 0 ? 0.15f : 0.03f),
                                       heel.z, 0.04f, 0.035f));
    nearest.Add(Part::plated, Roller(p - Vec{0, -0.805f, 0.02f}, 0.042f, 0.33f, 0.02f));
    nearest.Add(Part::plated, Cylinder(side - Vec{0.17f, -0.99f, 0.04f}, 0.045f, 0.025f, 0.024f));

    nearest.Add(Part::plated, Rod(side, {0.36f, -0.9f, -0.06f}, {0.54f, 1.02f, -0.06f}, 0.024f));
    nearest.Add(Part::plated, Roller(p - Vec{0, 1.06f, 0.08f}, 0.06f, 0.5f, 0.03f));
    nearest.Add(Part::rubber, Box(side - Vec{0.52f, 1.03f, 0.03f}, {0.075f, 0.14f, 0.12f}, 0.05f));
    return nearest;
}

} // namespace

void Pedal::AddKickPedal(Nearest& nearest, Vec p) {
    // Far from the pedal, the distance to a rectangle around it does instead. It ignores z and so
    // does not overestimate, as long as every piece stays inside the rectangle.
    if (const float bound = Rectangle(p.x, p.y + 1.2f, 0.65f, 1.5f, 0); bound > 0.35f)
        return nearest.Add(Part::plated, bound);

    const Vec side{std::abs(p.x), p.y, p.z};
    constexpr Vec beater{0, 0.08f, 0.2f};
    constexpr Vec axle{0, -1.12f, 0.42f};
    nearest.Add(Part::beater, Roller(p - beater, 0.19f, 0.24f, 0.08f));
    nearest.Add(Part::rubber, Box(p - beater - Vec{0, -0.03f, 0.05f}, {0.07f, 0.2f, 0.16f}, 0.06f));
    nearest.Add(Part::plated, Rod(p, beater + Vec{0, 0, 0.1f}, axle, 0.032f));

    nearest.Add(Part::plated, Roller(p - axle, 0.04f, 0.55f, 0.02f));
    nearest.Add(Part::rubber, Roller(p - axle, 0.14f, 0.12f, 0.03f));
    nearest.Add(Part::footboard,
                Blend(Roller(side - axle - Vec{0.44f}, 0.115f, 0.07f, 0.04f),
                      Rod(side, axle + Vec{0.44f}, {0.52f, -2.1f, 0.32f}, 0.055f, 0.07f), 0.06f));
    AddChain(nearest, p - Vec{0, -1.24f, 0.56f}, 0.22f);
    AddFootboard(nearest, p - Vec{0, -1.96f, 0.48f}, 0.36f, 0.54f);
}

Model Pedal::HiHatPedal() {
    // The heights must enclose all pieces; the chain reaches up to about 0.245.
    return {NearestOfHiHatPedal, 0.3f, -0.12f, 0.15f, 0.05f, 0.1f};
}
