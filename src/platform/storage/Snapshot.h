#pragma once

#include "platform/storage/Record.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace SnapshotDetail {

template <typename T>
struct IsSharedPointer : std::false_type {};
template <typename T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};
template <typename T, std::size_t count>
struct IsList<std::array<T, count>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

class Copier;

inline std::size_t SlotOf(const void* original, std::size_t mask) {
    // Fibonacci hashing: the high bits of the product mix all bits of the address.
    const auto product =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(original)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(product >> 32) & mask;
}

} // namespace SnapshotDetail

/// The copies that the last snapshot of a record made. The next snapshot takes each of them again whose
/// original has not changed since, so that a record that changes a little is copied a little. Main
/// thread; the copies themselves never change, and so may be read on any thread.
class SnapshotCopies {
    friend class SnapshotDetail::Copier;

    struct Copy {
        const void* original = nullptr;
        const std::type_info* type = nullptr;
        std::shared_ptr<void> record;
    };

    /// Room for about `count` copies.
    void Reserve(std::size_t count);
    /// The copy of that original, if there is one.
    const Copy* Find(const void* original) const;
    void Insert(Copy copy);
    std::size_t Size() const { return used; }

    /// By the address of the original, open-addressed: a snapshot looks a record up here a few times,
    /// and a library holds thousands of them.
    std::vector<Copy> table;
    std::size_t used = 0;
};

/// A copy of a record that another thread may read while the original changes: every record that it
/// reaches through a std::shared_ptr is copied too, once, so that what was shared stays shared. A
/// std::shared_ptr to a const record is kept, since no one changes what it points to.
namespace SnapshotDetail {

class Copier {
public:
    explicit Copier(SnapshotCopies& kept) : kept(kept) { made.Reserve(kept.Size()); }
    ~Copier() { kept = std::move(made); }
    Q_DISABLE_COPY_MOVE(Copier)

    template <Record T>
    void Detach(T& record) {
        T::Members(record, [this](const char*, auto& member) { this->Detach(member); });
    }
    template <typename T>
    requires(!Record<T>) void Detach(T&) {}
    template <typename T>
    void Detach(std::shared_ptr<T>& pointer) {
        if constexpr (!std::is_const_v<T>) {
            if (pointer)
                pointer = std::static_pointer_cast<T>(CopyOf(pointer));
        }
    }
    template <typename T>
    void Detach(std::vector<T>& list) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& element : list)
                Detach(element);
        }
    }
    template <typename T, std::size_t count>
    void Detach(std::array<T, count>& array) {
        if constexpr (!std::is_arithmetic_v<T>) {
            for (T& element : array)
                Detach(element);
        }
    }
    template <typename T>
    void Detach(std::optional<T>& value) {
        if (value)
            Detach(*value);
    }

private:
    /// The copy of what `original` points to in this snapshot: one made before, if it still matches.
    template <typename T>
    std::shared_ptr<void> CopyOf(const std::shared_ptr<T>& original) {
        const void* key = original.get();
        if (const SnapshotCopies::Copy* found = made.Find(key))
            return found->record;
        std::shared_ptr<void> copy;
        // Another record may have been made since at the address of one that has gone.
        if (const SnapshotCopies::Copy* before = kept.Find(key);
            before && *before->type == typeid(T) &&
            Matches(*original, *static_cast<const T*>(before->record.get())))
            copy = before->record;
        if (!copy) {
            auto fresh = std::make_shared<T>(*original);
            Detach(*fresh);
            copy = std::move(fresh);
        }
        made.Insert({key, &typeid(T), copy});
        return copy;
    }

    /// Whether `copy` is what this snapshot would make of `original`.
    template <Record T>
    bool Matches(const T& original, const T& copy) {
        bool same = true;
        T::Members(original, [&](const char*, const auto& member) {
            using Member = std::remove_cvref_t<decltype(member)>;
            if (!same)
                return;
            // The same member of the other record of this type.
            const auto offset =
                reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&original);
            same =
                Same(member, *reinterpret_cast<const Member*>(reinterpret_cast<const char*>(&copy) + offset));
        });
        return same;
    }
    template <typename T>
    bool Same(const T& original, const T& copy) {
        if constexpr (IsSharedPointer<T>::value) {
            if constexpr (std::is_const_v<typename T::element_type>)
                return original == copy;
            else
                return original ? copy && CopyOf(original).get() == copy.get() : !copy;
        } else if constexpr (Record<T>) {
            return Matches(original, copy);
        } else if constexpr (IsOptional<T>::value) {
            return original ? copy && Same(*original, *copy) : !copy;
        } else if constexpr (IsList<T>::value) {
            if constexpr (std::is_arithmetic_v<typename T::value_type>) {
                // Bit by bit, as they are stored. An empty list may have no storage at all.
                return original.size() == copy.size() &&
                       (original.empty() ||
                        std::memcmp(original.data(), copy.data(), original.size() * sizeof original[0]) == 0);
            } else {
                if (original.size() != copy.size())
                    return false;
                for (std::size_t element = 0; element < original.size(); ++element) {
                    if (!Same(original[element], copy[element]))
                        return false;
                }
                return true;
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            // As stored: -0 is not 0, and a NaN is itself.
            return std::memcmp(&original, &copy, sizeof original) == 0;
        } else if constexpr (std::is_same_v<T, QString>) {
            // A copy shares the text of its original, unless the original has changed since: then the
            // two are alike to the byte, being a pointer and a length.
            static_assert(sizeof(QString) == 3 * sizeof(void*));
            if (std::memcmp(&original, &copy, sizeof original) == 0)
                return true;
            return original.isNull() == copy.isNull() && original == copy;
        } else {
            return original == copy;
        }
    }

    SnapshotCopies& kept;
    SnapshotCopies made;
};

} // namespace SnapshotDetail

inline void SnapshotCopies::Reserve(std::size_t count) {
    table.assign(std::bit_ceil(2 * count + 16), {});
    used = 0;
}

inline const SnapshotCopies::Copy* SnapshotCopies::Find(const void* original) const {
    if (table.empty())
        return nullptr;
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = SnapshotDetail::SlotOf(original, mask);; slot = (slot + 1) & mask) {
        if (table[slot].original == original)
            return &table[slot];
        if (!table[slot].original)
            return nullptr;
    }
}

inline void SnapshotCopies::Insert(Copy copy) {
    if (2 * (used + 1) > table.size()) {
        std::vector<Copy> before =
            std::exchange(table, std::vector<Copy>(std::max<std::size_t>(32, 2 * table.size())));
        used = 0;
        for (Copy& kept : before) {
            if (kept.original)
                Insert(std::move(kept));
        }
    }
    const std::size_t mask = table.size() - 1;
    std::size_t slot = SnapshotDetail::SlotOf(copy.original, mask);
    while (table[slot].original)
        slot = (slot + 1) & mask;
    table[slot] = std::move(copy);
    ++used;
}

template <Record T>
T Snapshot(const T& record, SnapshotCopies& kept) {
    T copy = record;
    SnapshotDetail::Copier(kept).Detach(copy);
    return copy;
}

template <Record T>
T Snapshot(const T& record) {
    SnapshotCopies none;
    return Snapshot(record, none);
}
