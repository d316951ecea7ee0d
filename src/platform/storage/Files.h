#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

/// A file could not be read or written; the message names it and gives the reason.
class FileError : public std::runtime_error {
public:
    /// Whether the file's content is at fault, or the file kept us from it (its permissions, the disk).
    enum class Cause { content, access };

    FileError(const QString& action, const QString& path, const QString& reason, Cause cause = Cause::content,
              int code = 0);

    Cause WhatFailed() const { return cause; }
    /// The system's error number, or 0 when the system reported nothing.
    int Code() const { return code; }

private:
    Cause cause;
    int code;
};

namespace Files {

/// The folder that keeps the user's data between runs; it is made when it is missing.
QString DataFolder();
/// Moves the data folder; an empty path brings back the usual one.
void SetDataFolder(const QString& path);

/// Where a sound or picture that ships with the app lies, given its packaged path.
QString AssetPath(const QString& packagedPath);

/// Far more than any file of ours holds: 2,000 kits and 1,000 recordings take 6 MB.
inline constexpr qint64 largestFile = qint64{64} << 20;

/// Reads a regular file of at most `largestFile` bytes, following links, without ever waiting for a
/// writer. Throws FileError: of Cause::content for any other kind of file (a pipe, a device, a folder)
/// or a larger one, and of Cause::access for one that is there but cannot be opened or read.
QByteArray Read(const QString& path);

/// Where `path` leads once every link on the way is followed; `path` itself when it is no link.
/// Throws FileError for a chain that does not end.
QString LinkEnd(const QString& path);

/// Writes "<end>.saving", syncs it and renames it over `end`, the file where `path`'s links lead, so
/// that it is whole whatever happens. It clears away what a killed save of that path has left. Throws
/// FileError.
void Replace(const QString& path, const QByteArray& content);

/// Renames `from` to `to` unless a file is there already, which is never replaced. Gives false with
/// errno set, EEXIST where `to` is taken.
bool MoveUnlessTaken(const QString& from, const QString& to);

/// Renames `from` to `stem` + `suffix`, or to `stem` + "-2" + `suffix` and so on where that is taken.
/// Gives the new path. Throws FileError.
QString MoveToFreeName(const QString& from, const QString& stem, const QString& suffix);

} // namespace Files
