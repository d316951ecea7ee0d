#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

FileError::FileError(const QString& action, const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("Cannot %1 %2: %3").arg(action, path, reason).toStdString()) {}

namespace Files {
namespace {

QString chosenDataFolder;

void RemoveFilesStartingAs(const QFileInfo& start) {
    QDir folder = start.dir();
    for (const QString& name : folder.entryList(QDir::Files, QDir::Unsorted)) {
        if (name.startsWith(start.fileName()))
            folder.remove(name);
    }
}

} // namespace

QString DataFolder() {
    const QString path = chosenDataFolder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : chosenDataFolder;
    QDir().mkpath(path);
    return path;
}

void SetDataFolder(const QString& path) {
    chosenDataFolder = path;
}

QString AssetPath(const QString& packagedPath) {
    static const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../assets");
    return folder + '/' + packagedPath;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw FileError("read", path, file.errorString());
    return content;
}

void Replace(const QString& path, const QByteArray& content) {
    const QFileInfo old(path);
    const QString target = old.isSymLink() ? old.symLinkTarget() : path;
    // On its own, QSaveFile would leave a killed save behind under a random name, which no later one
    // could tell from a copy that the user has made.
    const QString draft = target + ".saving";
    RemoveFilesStartingAs(QFileInfo(draft));
    const auto fail = [&](const QString& reason) {
        QFile::remove(draft);
        throw FileError("write", path, reason);
    };
    if (old.exists() && !old.isWritable())
        fail("it is read-only");

    QSaveFile file(draft);
    // Unbuffered, because commit() overlooks a failure to write out the buffer and would put half a
    // file in the place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file.errorString());
    if (old.exists())
        file.setPermissions(old.permissions());
    // Qt gives no reason for a write that succeeds only in part.
    if (file.write(content) != content.size())
        fail(qt_error_string());
    if (!file.commit())
        fail(file.errorString());
    if (std::rename(QFile::encodeName(draft).constData(), QFile::encodeName(target).constData()) != 0)
        fail(qt_error_string());
}

bool MoveUnlessTaken(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse by itself.
    if (QFile::exists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.constData(), target.constData()) == 0;
}

QString MoveToFreeName(const QString& from, const QString& stem, const QString& suffix) {
    QString target = stem + suffix;
    for (int copy = 2; !MoveUnlessTaken(from, target); ++copy) {
        if (errno != EEXIST) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            throw FileError("move", from + " to " + target, reason);
        }
        target = stem + '-' + QString::number(copy) + suffix;
    }
    return target;
}

} // namespace Files
