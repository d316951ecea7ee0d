/*
 * Draws numbers, chances and list entries from one engine. Each draw shifts the later ones, so a
 * seed repeats a run only if the calls come in the same order.
 */
#pragma once

#include <functional>
#include <iterator>
#include <random>
#include <vector>

/// Seeded chance, apart from the app's own.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    /// Both ends included.
    int Roll(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(engine); }
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(engine); }
    bool OneIn(int count) { return Roll(1, count) == 1; }

    template <typename List>
    auto Pick(const List& list) {
        // The list must not be empty, or the range would be 0 to -1.
        return *std::next(std::begin(list), Roll(0, static_cast<int>(std::size(list)) - 1));
    }

    /// The likelier the greater its `weight`.
    template <typename List, typename Weight>
    auto Pick(const List& list, Weight weight) {
        std::vector<double> weights;
        for (const auto& entry : list)
            weights.push_back(std::invoke(weight, entry));
        // Weights are relative and need no particular sum: 45 among 90 is one half.
        return list[std::discrete_distribution(weights.begin(), weights.end())(engine)];
    }

private:
    std::mt19937 engine;
};
