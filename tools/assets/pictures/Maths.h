#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

inline constexpr float pi = std::numbers::pi_v<float>;

/// A point or a direction: x to the right, y up the picture, z towards the viewer.
struct Vec {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec operator*(Vec a, Vec b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec operator*(Vec a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    constexpr Vec& operator+=(Vec other) { return *this = *this + other; }
};

/// Linear red, green and blue; 1 is white paper, and lights go beyond it.
using Colour = Vec;

constexpr Colour Grey(float level) {
    return {level, level, level};
}

constexpr float Square(float value) {
    return value * value;
}

constexpr float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

inline float Length(Vec v) {
    return std::sqrt(Dot(v, v));
}

inline Vec Unit(Vec v) {
    return v * (1 / std::max(Length(v), 1e-12f));
}

/// Where a mirror with that normal shows the viewer who stands in direction `view`.
constexpr Vec Reflect(Vec view, Vec normal) {
    return normal * (2 * Dot(view, normal)) - view;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <typename T>
constexpr T Mix(T from, T to, float share) {
    return from + (to - from) * share;
}

/// Eases from 0 at `from` to 1 at `to`, which may be the smaller one.
constexpr float Ramp(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// 1 at an offset of 0, falling to about a third at `width`.
inline float Bump(float offset, float width) {
    const float exponent = Square(offset / width);
    return exponent > 12 ? 0 : std::exp(-exponent);
}
