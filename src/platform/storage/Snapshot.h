#pragma once

#include "platform/storage/Record.h"

#include <QHash>

#include <array>
#include <memory>
#include <optional>
#include <vector>

/// A copy of a record that another thread may read while the original changes: every record that it
/// reaches through a std::shared_ptr is copied too, once, so that what was shared stays shared. A
/// std::shared_ptr to a const record is kept, since no one changes what it points to.
namespace SnapshotDetail {

class Copier {
public:
    template <Record T>
    void Detach(T& record) {
        T::Members(record, [this](const char*, auto& member) { this->Detach(member); });
    }
    template <typename T>
    requires(!Record<T>) void Detach(T&) {}
    template <typename T>
    void Detach(std::shared_ptr<T>& pointer) {
        if constexpr (!std::is_const_v<T>) {
            if (!pointer)
                return;
            std::shared_ptr<void>& copy = copies[pointer.get()];
            if (!copy) {
                auto made = std::make_shared<T>(*pointer);
                copy = made;
                Detach(*made);
            }
            pointer = std::static_pointer_cast<T>(copy);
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
    QHash<const void*, std::shared_ptr<void>> copies;
};

} // namespace SnapshotDetail

template <Record T>
T Snapshot(const T& record) {
    T copy = record;
    SnapshotDetail::Copier().Detach(copy);
    return copy;
}
