#pragma once

#include <cstdint>

/// Chance for the app's own use; not for secrets. Main thread only.
namespace Random {

/// A whole number from `first` up to, but not including, `end`.
int Range(int first, int end);

/// Makes the numbers that follow repeatable.
void Seed(std::uint32_t seed);

} // namespace Random
