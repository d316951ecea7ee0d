/*
 * Describes a cymbal by the distance from a point to its nearest part. Height gives the profile
 * along the radius and Outline the shape seen from above; NearestTo joins the two into a thin
 * plate, then sets the felt and the nut or clutch on top of the bell, at Height(0).
 */
#include "pictures/Cymbal.h"

#include "catalogue/PieceAssets.h"
#include "pictures/Distance.h"

using namespace Distance;

namespace {

constexpr float halfThickness = 0.018f;
constexpr float chinaTrough = 0.74f;

float BellRadius(DrumType type, float radius) {
    // The ride's bell has a sound of its own, and shows where.
    if (type == DrumType::ride)
        return 0.95f;
    return radius * (type == DrumType::crash_2 || type == DrumType::splash ? 0.33f : 0.28f);
}

void AddWingNut(Nearest& nearest, Vec p) {
    // Turns the nut by about 23 degrees. The absolute value mirrors it, so one rod makes both
    // wings.
    const Vec turned{std::abs(0.92f * p.x + 0.39f * p.y), 0.92f * p.y - 0.39f * p.x, p.z};
    const float wing = Rod(turned, {0.06f, 0, 0.13f}, {0.2f, 0, 0.18f}, 0.026f, 0.052f);
    const float nut = Blend(Cylinder(p - Vec{0, 0, 0.13f}, 0.072f, 0.05f, 0.035f), wing, 0.03f);
    nearest.Add(Part::plated, std::min(nut, Rod(p, {}, {0, 0, 0.22f}, 0.03f)));
}

void AddClutch(Nearest& nearest, Vec p) {
    const float body = Cylinder(p - Vec{0, 0, 0.16f}, 0.085f, 0.09f, 0.03f);
    // A stem towards negative y with a bar across its end.
    const float screw = std::min(Rod(p, {0, 0, 0.2f}, {0, -0.25f, 0.2f}, 0.026f),
                                 Rod(p, {-0.09f, -0.26f, 0.2f}, {0.09f, -0.26f, 0.2f}, 0.04f));
    nearest.Add(Part::plated, std::min({body, screw, Rod(p, {}, {0, 0, 0.55f}, 0.032f)}));
}

} // namespace

Cymbal::Cymbal(DrumType type)
    : type(type), radius(PieceShape::Of(type).radius), bellRadius(BellRadius(type, radius)) {}

Model Cymbal::AsModel() const {
    // The clutch's rod is the tallest fitting and ends 0.55 + 0.032 above Height(0), so 0.62
    // clears it.
    return {[this](Vec p) { return NearestTo(p); }, Height(0) + 0.62f, -0.4f, 0.12f, 0.17f, 0.3f};
}

float Cymbal::Height(float r) const {

    if (type == DrumType::china) {
        // The bow falls into a trough, and the edge turns up from there. The bell is a cut-off cone.
        const float trough = chinaTrough * radius;
        // Negating Blend turns its rounded minimum into a rounded maximum, here a V that is lowest
        // at the trough. The last term brings the edge to 0: with radius 1 the trough lies at
        // 0.74, about 0.12 below the edge.
        const float body =
            -Blend(0.36f * (r - trough), 0.5f * (trough - r), 0.03f) - 0.5f * (radius - trough);
        const float cone = -Blend(1.3f * (r - bellRadius), 0, 0.04f);
        return body + Blend(cone, 0.1f + 0.2f * r, 0.05f);
    }
    const float bow = 0.09f * radius * (1 - Square(r / radius));
    const float share = Square(r / bellRadius);
    // The dome reaches 0 where r equals bellRadius, as 1 - 0.7 - 0.3 = 0. The ride's 0.42 * 0.95 =
    // 0.399 is capped at 0.34.
    const float dome =
        std::min(0.42f * bellRadius, 0.34f) * (1 - 0.7f * share - 0.3f * Square(std::min(share, 2.0f)));
    return bow - Blend(-dome, 0, 0.03f);
}

float Cymbal::Outline(Vec p, float r) const {
    if (type != DrumType::crash_4)
        return r - radius;
    // The fourth crash is the perforated kind.
    const float angle = Repeat(std::atan2(p.y, p.x), pi / 3);
    const float hole = Length(r * std::cos(angle) - 0.62f * radius, r * std::sin(angle)) - 0.125f * radius;
    return std::max(r - radius, -hole);
}

Nearest Cymbal::NearestTo(Vec p) const {
    const float r = Length(p.x, p.y);
    // Heights are measured straight up, which overestimates the distance to a slope.
    constexpr float slack = 0.65f;
    Nearest nearest;
    nearest.Add(Part::cymbal, slack * Plate(Outline(p, r), p.z - Height(r), halfThickness, halfThickness));

    if (type == DrumType::hihat) {
        // The lower cymbal meets the upper one on the closed side and gapes on the open side.
        const Vec lower = p - lowerOffset + Vec{0, 0, 0.075f * p.x};
        nearest.Add(Part::lowerCymbal,
                    Plate(Length(lower.x, lower.y) - radius + 0.02f, lower.z, halfThickness, halfThickness));
    }

    // Far from the axis a lower bound replaces the fittings. They all stay within 0.35 of it, the
    // clutch's screw reaching about 0.32, so the bound does not exceed the true distance.
    if (r > 0.7f) {
        nearest.Add(Part::plated, std::max(r - 0.35f, 0.0f));
        return nearest;
    }
    const Vec mount = p - Vec{0, 0, Height(0)};
    nearest.Add(Part::felt,
                Cylinder(mount - Vec{0, 0, 0.02f}, type == DrumType::splash ? 0.16f : 0.19f, 0.06f, 0.035f));
    nearest.Add(Part::plated, Cylinder(mount - Vec{0, 0, 0.085f}, 0.115f, 0.016f, 0.015f));
    if (type == DrumType::hihat)
        AddClutch(nearest, mount);
    else
        AddWingNut(nearest, mount);
    return nearest;
}
