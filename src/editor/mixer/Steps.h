#pragma once

#include <cmath>

/// The nearest whole step of a control; an exact half goes to the even neighbour. Never a negative zero.
inline float NearestStep(float steps) {
    return std::nearbyint(steps) + 0.0f;
}
