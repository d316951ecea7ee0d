#pragma once

#include "pictures/Maths.h"

/// Signed distances to simple solids at the origin: negative inside. Models are built from these.
namespace Distance {

/// A rectangle with rounded corners. Given a radius and a height for `x` and `y`, it makes a ring.
inline float Rectangle(float x, float y, float halfWidth, float halfHeight, float rounding) {
    const float dx = std::abs(x) - halfWidth + rounding;
    const float dy = std::abs(y) - halfHeight + rounding;
    return Length(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - rounding;
}

/// A flat outline, given by its own distance, raised to a plate with rounded edges.
inline float Plate(float outline, float z, float halfHeight, float rounding) {
    const float dx = outline + rounding;
    const float dz = std::abs(z) - halfHeight + rounding;
    return Length(std::max(dx, 0.0f), std::max(dz, 0.0f)) + std::min(std::max(dx, dz), 0.0f) - rounding;
}

inline float Box(Vec p, Vec half, float rounding) {
    return Plate(Rectangle(p.x, p.y, half.x, half.y, rounding), p.z, half.z, rounding);
}

/// Along z.
inline float Cylinder(Vec p, float radius, float halfHeight, float rounding) {
    return Plate(Length(p.x, p.y) - radius, p.z, halfHeight, rounding);
}

/// Along x.
inline float Roller(Vec p, float radius, float halfLength, float rounding) {
    return Cylinder({p.y, p.z, p.x}, radius, halfLength, rounding);
}

/// With round ends; it may taper.
inline float Rod(Vec p, Vec from, Vec to, float fromRadius, float toRadius) {
    const Vec axis = to - from;
    const float along = Clamp01(Dot(p - from, axis) / Dot(axis, axis));
    return Length(p - from - axis * along) - Mix(fromRadius, toRadius, along);
}

inline float Rod(Vec p, Vec from, Vec to, float radius) {
    return Rod(p, from, to, radius, radius);
}

/// Both solids, with a fillet of about that size where they meet.
inline float Blend(float a, float b, float fillet) {
    return std::min(a, b) - Square(std::max(fillet - std::abs(a - b), 0.0f)) / (4 * fillet);
}

/// The offset from the nearest multiple of `period`.
inline float Repeat(float value, float period) {
    return value - period * std::floor(value / period + 0.5f);
}

} // namespace Distance
