#pragma once

#include "pictures/Maths.h"

#include <cstdint>

/// Randomness that depends on the place alone, so every build paints the same pictures.
namespace Noise {

/// From 0 to 1.
inline float Hash(int x, int y, int salt = 0) {
    std::uint32_t bits = x * 0x8da6b343u + y * 0xd8163841u + salt * 0xcb1ab31fu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
}

inline int Floor(float value) {
    const int whole = static_cast<int>(value);
    return whole - (value < static_cast<float>(whole));
}

/// From -1 to 1, with about one feature in a unit.
inline float Smooth(float x, float y) {
    const int column = Floor(x);
    const int row = Floor(y);
    const float across = Ramp(0, 1, x - column);
    return 2 * Mix(Mix(Hash(column, row), Hash(column + 1, row), across),
                   Mix(Hash(column, row + 1), Hash(column + 1, row + 1), across), Ramp(0, 1, y - row)) -
           1;
}

/// Smooth noise with finer and finer detail, turned each time to hide the grid.
inline float Clouds(float x, float y, int octaves = 4) {
    float sum = 0;
    float weight = 0.55f;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * Smooth(x, y);
        const float turnedX = 1.7f * x + 1.2f * y + 11;
        y = 1.7f * y - 1.2f * x + 5;
        x = turnedX;
        weight *= 0.55f;
    }
    return sum;
}

/// The nearest of a scattering of points, one in each unit square.
struct Cell {
    /// From that point.
    Vec offset;
    /// From 0 to 1, the same all over the cell.
    float tag = 0;
};

inline Cell NearestCell(float x, float y) {
    Cell nearest{{9, 9}};
    for (int row = Floor(y) - 1; row <= Floor(y) + 1; ++row) {
        for (int column = Floor(x) - 1; column <= Floor(x) + 1; ++column) {
            const Vec offset{x - column - Hash(column, row, 1), y - row - Hash(column, row, 2)};
            if (Dot(offset, offset) < Dot(nearest.offset, nearest.offset))
                nearest = {offset, Hash(column, row, 3)};
        }
    }
    return nearest;
}

} // namespace Noise
