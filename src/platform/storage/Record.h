#pragma once

/// A record lists its members once, in their stored order, and every format works from that list:
///
///     static constexpr const char* className = "Song"; // Only for Nrbf.h.
///     static void Members(auto& self, auto&& visit) {
///         visit("title", self.title);
///         visit("plays", self.plays);
///     }
///
/// A member is an int, bool, float or QString (null and empty stay distinct), a std::shared_ptr to
/// another record, or a std::vector of those. Each format adds a few kinds of its own.
template <typename T>
concept Record = requires(T& record) {
    T::Members(record, [](const char*, auto&) {});
};
