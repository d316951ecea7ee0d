/*
 * Describes a drum as a distance field, adding to a Nearest the distances from a point to the
 * head, shell and fittings, each under its own part. The constructor settles the sizes and lug
 * directions, and AsModel hands out NearestTo as a callback that reads them. The rim fittings are
 * modelled for one lug near z = 0: NearestTo folds the point into that lug's frame, around the rim
 * through FromLug and top to bottom by mirroring z. Rope drums return early, without claws, lugs
 * or strainer.
 */
#include "pictures/Drum.h"

#include "catalogue/PieceAssets.h"
#include "pictures/Distance.h"
#include "pictures/Pedal.h"

using namespace Distance;

namespace {

constexpr float headHeight = -0.04f;
constexpr float shellInset = 0.045f;
/// From the hoop's edge to the axis of a tension rod.
constexpr float rodOffset = 0.055f;

struct Build {
    float depth;
    int lugs;
};

// Lug counts must stay even, because the constructor stores directions for half of them and
// FromLug mirrors the rest.
Build BuildOf(DrumType type) {
    switch (type) {
    case DrumType::kick:
        return {1.25f, 10};
    case DrumType::snare:
        return {0.72f, 10};
    case DrumType::floor:
    case DrumType::floor_1:
    case DrumType::floor_2:
        return {0.98f, 8};
    default:
        return {0.84f, 6};
    }
}

/// The square head of a tension rod on its washer.
float RodHead(Vec p) {
    return std::min(Cylinder(p, 0.062f, 0.014f, 0.012f),
                    Box(p - Vec{0, 0, 0.04f}, {0.034f, 0.034f, 0.045f}, 0.014f));
}

} // namespace

Drum::Drum(DrumType type, Hardware hardware)
    : type(type), hardware(hardware), radius(PieceShape::Of(type).radius), depth(BuildOf(type).depth),
      hoopWidth(type == DrumType::kick ? 0.21f : 0.135f) {
    const int lugs = BuildOf(type).lugs + (hardware == Hardware::rope ? 4 : 0);
    // The half step keeps lugs off the mirror line x = 0. With 6 lugs the angles are 30, 90 and
    // 150 degrees from the y axis, all on the side where x is positive.
    for (int i = 0; i < lugs / 2; ++i) {
        const float angle = 2 * pi * (i + 0.5f) / lugs;
        lugDirections.push_back({std::sin(angle), std::cos(angle)});
    }
}

Model Drum::AsModel() const {
    const auto nearest = [this](Vec p) { return NearestTo(p); };
    // The player looks down on a kick, which stands on its side, so its shell shows above the head.
    if (type == DrumType::kick)
        return {nearest, 0.66f, -depth - 0.05f, -0.4f, 0.1f, 0.3f};
    return {nearest, 0.16f, -depth - 0.05f, 0.55f, 0.1f, 0.24f};
}

// A kick counts as wooden whatever its hardware, so NearestTo calls AddMetalHoop with flanged,
// cast or tube alone.
bool Drum::HasWoodenHoops() const {
    return type == DrumType::kick || hardware == Hardware::wooden || hardware == Hardware::rope;
}

// Folds x onto the right half, then takes the direction with the largest dot product, which is the
// one at the smallest angle. lugDirections must not be empty, since the result of max_element is
// dereferenced.
Vec Drum::FromLug(Vec p) const {
    const Vec right{std::abs(p.x), p.y};
    const Vec lug = *std::max_element(lugDirections.begin(), lugDirections.end(),
                                      [right](Vec a, Vec b) { return Dot(a, right) < Dot(b, right); });
    return {Dot(lug, right) - radius, std::abs(Cross(lug, right).z), p.z};
}

Nearest Drum::NearestTo(Vec p) const {
    const float outwards = Length(p.x, p.y) - radius;
    Nearest nearest;
    nearest.Add(Part::head, Plate(outwards + hoopWidth - 0.005f, p.z - headHeight + 0.05f, 0.05f, 0.045f));
    nearest.Add(Part::shell, Plate(outwards + shellInset, p.z + depth / 2 + 0.05f, depth / 2 - 0.06f, 0.01f));
    if (type == DrumType::kick)
        Pedal::AddKickPedal(nearest, p);

    // All the rest lies around the rim, and is not worth working out from afar.
    if (const float bound = std::abs(outwards) - 0.22f; bound > 0.25f) {
        nearest.Add(Part::plated, bound);
        return nearest;
    }

    // The lower hoop and its rods mirror the upper ones.
    Vec lug = FromLug(p);
    // Reflects about z = -depth / 2 - 0.02 and keeps the higher of the two heights. At depth 0.84
    // a point at -0.86 on the lower hoop becomes -0.02, the height at which the wooden hoop is
    // centred.
    lug.z = std::max(p.z, -depth - p.z - 0.04f);
    const bool isUpper = lug.z == p.z;
    if (HasWoodenHoops()) {
        const float section =
            Rectangle(outwards + hoopWidth / 2, lug.z + 0.02f, hoopWidth / 2, 0.1f, 0.42f * hoopWidth);
        // Taking the maximum with a half-space cuts the mirrored hoop off below z = -depth - 0.04.
        nearest.Add(Part::woodenHoop, std::max(section, -depth - 0.04f - p.z));
    } else {
        // The lower ears are tucked in, or they would crowd the little that shows of the shell.
        AddMetalHoop(nearest, outwards, isUpper ? lug : lug + Vec{0.055f, 0.02f, -0.05f});
    }

    if (hardware == Hardware::rope) {
        // The rope runs the whole depth of the drum, so it needs the real height and not the
        // mirrored one.
        AddRope(nearest, outwards, {lug.x, lug.y, p.z});
        return nearest;
    }
    if (HasWoodenHoops() && isUpper)
        AddClaw(nearest, lug);
    AddLug(nearest, lug);
    if (type == DrumType::snare)
        AddStrainer(nearest, p);
    return nearest;
}

void Drum::AddMetalHoop(Nearest& nearest, float outwards, Vec lug) const {
    const Vec section{outwards, 0, lug.z};
    float hoop = 0;
    if (hardware == Hardware::cast) {
        hoop = Blend(Rod(section, {-0.082f, 0, 0.012f}, {-0.082f, 0, -0.06f}, 0.052f),
                     Rod(section, {-0.04f, 0, -0.05f}, {-0.035f, 0, -0.09f}, 0.038f), 0.03f);
    } else {
        hoop = Blend(Rod(section, {-0.094f, 0, 0.025f}, {-0.1f, 0, -0.06f}, 0.039f, 0.028f),
                     Rod(section, {-0.03f, 0, -0.055f}, {-0.026f, 0, -0.1f}, 0.032f, 0.026f), 0.012f);
    }
    // Lower ears arrive with x raised by 0.055, which cancels rodOffset and puts their axis on the
    // hoop's edge.
    const Vec ear = lug - Vec{rodOffset, 0, -0.06f};
    hoop = Blend(hoop, Cylinder(ear + Vec{0.012f}, 0.095f, 0.026f, 0.024f), 0.05f);
    nearest.Add(Part::plated, std::min(hoop, RodHead(ear - Vec{0, 0, 0.035f})));
}

void Drum::AddClaw(Nearest& nearest, Vec lug) const {
    const float finger =
        Rod(lug, {-0.62f * hoopWidth, 0.062f, 0.075f}, {0.02f, 0.045f, 0.06f}, 0.028f, 0.038f);
    const Vec seat = lug - Vec{rodOffset, 0, -0.02f};
    const float claw = Blend(finger, Cylinder(seat, 0.082f, 0.07f, 0.04f), 0.04f);
    nearest.Add(Part::plated, std::min(claw, RodHead(seat - Vec{0, 0, 0.075f})));
}

void Drum::AddLug(Nearest& nearest, Vec lug) const {
    // This is the very plane NearestTo mirrors about, so rods that end here and lugs centred here
    // meet their lower halves without a gap.
    const float middle = -depth / 2 - 0.02f;
    const float top = -0.16f - 0.14f * depth;
    nearest.Add(Part::plated, Rod(lug, {rodOffset, 0, -0.08f}, {rodOffset, 0, middle}, 0.019f));
    if (hardware == Hardware::tube || hardware == Hardware::wooden) {
        const float tube = Rod(lug, {rodOffset, 0, top + 0.03f}, {rodOffset, 0, middle}, 0.036f);
        const float post =
            Rod(lug, {-shellInset, 0, top - 0.03f}, {rodOffset, 0, top - 0.03f}, 0.04f, 0.056f);
        nearest.Add(Part::plated, std::min(tube, post));
        return;
    }
    // The box heights below build on top - middle, which is positive for depths above about 0.39;
    // at 0.84 it is 0.16.
    const Vec centre = lug - Vec{0.02f, 0, middle};
    nearest.Add(Part::rubber, Box(centre + Vec{0.06f}, {0.025f, 0.095f, top - middle + 0.04f}, 0.02f));
    nearest.Add(Part::plated, hardware == Hardware::cast
                                  ? Box(centre, {0.075f, 0.07f, top - middle + 0.02f}, 0.04f)
                                  : Rod(lug, {0.025f, 0, top - 0.04f}, {0.01f, 0, middle}, 0.078f, 0.055f));
}

void Drum::AddRope(Nearest& nearest, float outwards, Vec lug) const {
    // Half the sideways distance between neighbouring lugs, where a strand from each of them meets
    // at the bottom to form a V. Ten lugs give five directions, an angle of 18 degrees and 0.31 of
    // the radius.
    const float halfGap = radius * std::sin(pi / 2 / lugDirections.size());
    // Taking x from outwards keeps the rope on the round rim; lug.x is measured along one straight
    // direction and falls short of it away from the lug.
    const Vec p{outwards, lug.y, lug.z};
    const float over = Rod(p, {-0.7f * hoopWidth, 0.03f, 0.075f}, {0.015f, 0.03f, 0.065f}, 0.028f);
    const float down = Rod(p, {0.025f, 0.03f, 0.04f}, {0.02f, halfGap, -depth}, 0.028f);
    nearest.Add(Part::rope, std::min(over, down));
}

void Drum::AddStrainer(Nearest& nearest, Vec p) const {
    const Vec local{p.x, -p.y - radius, p.z + depth / 2};
    nearest.Add(Part::plated, Box(local - Vec{0, 0.01f}, {0.15f, 0.07f, 0.15f}, 0.04f));
    nearest.Add(Part::rubber, Cylinder(local - Vec{-0.05f, 0.07f, 0.17f}, 0.055f, 0.05f, 0.02f));
    nearest.Add(Part::plated, Rod(local, {0.07f, 0.09f, 0}, {0.27f, 0.12f, 0.2f}, 0.026f, 0.04f));
}
