#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

FileError::FileError(const QString& action, const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("Cannot %1 %2: %3").arg(action, path, reason).toStdString()) {}

namespace Files {
namespace {

QString chosenDataFolder;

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
    QSaveFile file(path);
    // Unbuffered, because commit() overlooks a failure to write out the buffer and would put half a
    // file in the place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError("write", path, file.errorString());
    // Qt gives no reason for a write that succeeds only in part.
    if (file.write(content) != content.size())
        throw FileError("write", path, qt_error_string());
    if (!file.commit())
        throw FileError("write", path, file.errorString());
}

} // namespace Files
