#pragma once

#include "platform/storage/Nrbf.h"

#include <functional>

/// A file that holds one record (Nrbf.h). Neither a damaged file nor a full disk loses what is in it
/// or stops the app: each costs one error line, and nothing throws.
class StoredFile {
public:
    /// `name` is that of a file in the data folder.
    explicit StoredFile(const QString& name);

    const QString& Path() const { return path; }

    /// Empty when there is no such file. One that cannot be read is renamed to "<name>.damaged", or
    /// "<name>.2.damaged" and so on, and then counts as missing.
    template <Record T>
    std::optional<T> Load() {
        return Load<T>([](T&& record) { return std::move(record); });
    }
    /// The same for a file of an older form. When `convert` throws, the file counts as unreadable.
    template <Record T, typename Convert>
    auto Load(Convert convert) {
        std::optional<std::invoke_result_t<Convert, T>> result;
        ReadOrSetAside([&](const QByteArray& content) { result = convert(Nrbf::Decode<T>(content)); });
        return result;
    }

    /// Returns false, with the old file left whole, when it fails.
    template <Record T>
    bool Save(const T& record) const {
        return Write(Nrbf::Encode(record));
    }

private:
    void ReadOrSetAside(const std::function<void(const QByteArray&)>& read);
    bool Write(const QByteArray& content) const;

    QString path;
    /// The file could be neither read nor renamed, so a save would destroy the only copy.
    bool holdsUnreadData = false;
};
