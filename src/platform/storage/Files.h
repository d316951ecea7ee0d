#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

/// A file could not be read or written; the message names it and gives the reason.
class FileError : public std::runtime_error {
public:
    FileError(const QString& action, const QString& path, const QString& reason);
};

namespace Files {

/// The folder that keeps the user's data between runs; it is made when it is missing.
QString DataFolder();
/// Moves the data folder; an empty path brings back the usual one.
void SetDataFolder(const QString& path);

/// Where a sound or picture that ships with the app lies, given its packaged path.
QString AssetPath(const QString& packagedPath);

/// Throws FileError.
QByteArray Read(const QString& path);

/// Writes "<path>.saving", syncs it and renames it over `path`, so that `path` is whole whatever happens.
/// It clears away what a killed save of that path has left. Throws FileError.
void Replace(const QString& path, const QByteArray& content);

/// Renames `from` to `to` unless a file is there already, which is never replaced. Gives false with
/// errno set, EEXIST where `to` is taken.
bool MoveUnlessTaken(const QString& from, const QString& to);

/// Renames `from` to `stem` + `suffix`, or to `stem` + "-2" + `suffix` and so on where that is taken.
/// Gives the new path. Throws FileError.
QString MoveToFreeName(const QString& from, const QString& stem, const QString& suffix);

} // namespace Files
