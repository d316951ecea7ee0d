#include "platform/storage/StoredFile.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString FreeDamagedPath(const QString& path) {
    QString candidate = path + ".damaged";
    for (int number = 2; QFile::exists(candidate); ++number)
        candidate = path + '.' + QString::number(number) + ".damaged";
    return candidate;
}

} // namespace

StoredFile::StoredFile(const QString& name) : path(Files::DataFolder() + '/' + name) {}

void StoredFile::ReadOrSetAside(const std::function<void(const QByteArray&)>& read) {
    if (!QFile::exists(path))
        return;
    try {
        read(Files::Read(path));
    } catch (const std::exception& error) {
        const QString aside = FreeDamagedPath(path);
        holdsUnreadData = !QFile::rename(path, aside);
        const QString outcome = holdsUnreadData ? "It stays where it is" : "It is kept as " + aside;
        Log::Error(QStringLiteral("Cannot load %1: %2. %3").arg(path, error.what(), outcome));
    }
}

bool StoredFile::Write(Writes& writes, const QString& path, bool holdsUnreadData, std::uint64_t number,
                       const QByteArray& content) {
    const std::scoped_lock lock(writes.mutex);
    if (writes.lastWritten > number)
        return true;
    try {
        if (holdsUnreadData)
            throw FileError("write", path, "it holds data that could not be loaded");
        Files::Replace(path, content);
        writes.lastWritten = number;
        return true;
    } catch (const std::exception& error) {
        // The log belongs to the main thread, which has it at once or in a later frame. A save that
        // ends after the app has no one to tell.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            const QString message = QString::fromUtf8(error.what());
            QMetaObject::invokeMethod(app, [message] { Log::Error(message); });
        }
        return false;
    }
}
