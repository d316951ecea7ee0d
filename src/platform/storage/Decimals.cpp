/*
 * Rounds floats to decimal places and reads them from text.
 */
#include "platform/storage/Decimals.h"

#include "platform/storage/FormatError.h"

#include <cmath>

namespace Decimals {

double Round(float value, int places) {
    const double factor = std::pow(10.0, places);
    return std::nearbyint(value * factor) / factor;
}

float Parse(const QString& text) {
    bool valid = false;
    const auto value = static_cast<float>(text.toDouble(&valid));
    // Checked after the narrowing: 1e39 is finite as a double but becomes infinite as a float.
    if (!valid || !std::isfinite(value))
        throw FormatError("A number cannot be read");
    return value;
}

} // namespace Decimals
