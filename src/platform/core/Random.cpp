/*
 * Draws whole numbers from one shared generator, which starts from the system's random device
 * until it is seeded by hand.
 */
#include "platform/core/Random.h"

#include <random>

namespace Random {
namespace {

std::mt19937 generator{std::random_device{}()};

} // namespace

int Range(int first, int end) {
    // The distribution includes both bounds, hence end - 1: Range(0, 3) draws 0, 1 or 2. An empty
    // range gives first.
    return end <= first ? first : std::uniform_int_distribution(first, end - 1)(generator);
}

void Seed(std::uint32_t seed) {
    generator.seed(seed);
}

} // namespace Random
