#pragma once

#include "pictures/Maths.h"

#include <cstdint>
#include <functional>

/// What a spot of a model is made of; the finish of a set decides how that looks.
enum class Part : std::uint8_t {
    none,
    head,
    shell,
    woodenHoop,
    plated,
    cymbal,
    lowerCymbal,
    rubber,
    felt,
    beater,
    rope,
    footboard,
    stick,
};

/// The surface that is nearest to a point.
struct Nearest {
    float distance = 1e6f;
    Part part = Part::none;

    void Add(Part other, float otherDistance) {
        if (otherDistance < distance)
            *this = {otherDistance, other};
    }
};

/// A solid in world units, given by its distance field. It is drawn in oblique projection, which keeps
/// the plane z = 0 true to shape: a round head stays on its touch circle while the shell shows below.
struct Model {
    /// May underestimate, but must not overestimate by much.
    std::function<Nearest(Vec)> nearest;
    /// The solid lies between these heights.
    float top = 0;
    float bottom = 0;
    /// How far up the picture a point moves for each unit of its height.
    float tilt = 0;
    /// The shadow on the stage: how far down the picture it falls, and how far its edge spreads.
    float shadowDrop = 0;
    float shadowSpread = 0;

    /// The direction of the viewer, who is near enough for a flat gloss to change across a piece.
    Vec ViewFrom(Vec point) const { return Unit(Vec{0, -tilt * 7, 7} - point); }
};
