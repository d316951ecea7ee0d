#pragma once

#include <QString>

#include <array>

/// The numbered slots in which a stored record keeps its settings. Slots that nothing names are
/// carried along unchanged.
struct OptionSlots {
    static constexpr std::size_t slotCount = 100;

    std::array<int, slotCount> optionInt{};
    std::array<bool, slotCount> optionBool{};
    std::array<float, slotCount> optionFloat{};
    std::array<QString, slotCount> optionString;

    /// The texts start empty, which the files tell apart from null.
    OptionSlots() { optionString.fill(""); }

    static void Members(auto& self, auto&& visit) {
        visit("optionInt", self.optionInt);
        visit("optionBool", self.optionBool);
        visit("optionFloat", self.optionFloat);
        visit("optionString", self.optionString);
    }
};
