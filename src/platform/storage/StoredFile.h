#pragma once

#include "platform/core/Background.h"
#include "platform/storage/Nrbf.h"

#include <cstdint>
#include <functional>
#include <mutex>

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
    bool Save(const T& record) {
        return Write(*writes, path, holdsUnreadData, ++lastAsked, Nrbf::Encode(record));
    }
    /// The same on the pool thread, for a record that takes longer than a frame to encode and write.
    /// Nothing that `record` holds may change meanwhile. Of two saves, the one asked for
    /// later stays, whichever ends first; the error of a failed one reaches the log in a later frame.
    template <Record T>
    Background<bool> SaveInBackground(T record) {
        return InBackground([writes = writes, path = path, unread = holdsUnreadData, number = ++lastAsked,
                             record = std::move(record)] {
            return Write(*writes, path, unread, number, Nrbf::Encode(record));
        });
    }

private:
    /// What the saves of one file, on any thread, have in common.
    struct Writes {
        std::mutex mutex;
        /// The number of the save whose content the file holds.
        std::uint64_t lastWritten = 0;
    };

    void ReadOrSetAside(const std::function<void(const QByteArray&)>& read);
    static bool Write(Writes& writes, const QString& path, bool holdsUnreadData, std::uint64_t number,
                      const QByteArray& content);

    QString path;
    /// The file could be neither read nor renamed, so a save would destroy the only copy.
    bool holdsUnreadData = false;
    std::shared_ptr<Writes> writes = std::make_shared<Writes>();
    /// Saves are numbered in the order in which they are asked for, on the main thread.
    std::uint64_t lastAsked = 0;
};
