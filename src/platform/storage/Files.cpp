#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

FileError::FileError(const QString& action, const QString& path, const QString& reason, Cause cause, int code)
    : std::runtime_error(QStringLiteral("Cannot %1 %2: %3").arg(action, path, reason).toStdString()),
      cause(cause), code(code) {}

namespace Files {
namespace {

QString chosenDataFolder;

/// As many links as the system itself follows before it gives up.
constexpr int longestLinkChain = 40;

/// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }
    Q_DISABLE_COPY_MOVE(Descriptor)
    int Number() const { return number; }
    /// Closes it now, for a caller that wants to hear of a failure. Returns 0 or an error number.
    int Close() {
        const int result = ::close(std::exchange(number, -1));
        return result == 0 ? 0 : errno;
    }

private:
    int number;
};

/// Retries what a signal interrupted.
template <typename Call>
auto Retrying(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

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
    const auto fail = [&path](const QString& reason, FileError::Cause cause, int code = 0) {
        throw FileError("read", path, reason, cause, code);
    };
    // Without O_NONBLOCK, opening a pipe would wait for a writer that never comes.
    Descriptor file(Retrying(
        [&] { return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }));
    if (file.Number() < 0) {
        const int code = errno;
        // A socket, or a chain of links that goes round, is no file of ours; anything else is in the way.
        const bool unfit = code == ENXIO || code == ELOOP || code == EISDIR;
        fail(qt_error_string(code), unfit ? FileError::Cause::content : FileError::Cause::access, code);
    }
    struct stat status {};
    if (::fstat(file.Number(), &status) != 0)
        fail(qt_error_string(errno), FileError::Cause::access, errno);
    if (!S_ISREG(status.st_mode))
        fail("it is not a regular file", FileError::Cause::content);
    const auto tooLarge = [&] {
        fail(QStringLiteral("it is larger than %1 MiB").arg(largestFile >> 20), FileError::Cause::content);
    };
    if (status.st_size > largestFile)
        tooLarge();

    // The file may grow while it is read, so the bound holds for what arrives, too.
    QByteArray content;
    content.resize(status.st_size + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > largestFile)
                tooLarge();
            content.resize(std::min(content.size() * 2, largestFile + 1));
        }
        const ssize_t got =
            Retrying([&] { return ::read(file.Number(), content.data() + filled, content.size() - filled); });
        if (got < 0)
            fail(qt_error_string(errno), FileError::Cause::access, errno);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > largestFile)
        tooLarge();
    content.resize(filled);
    content.squeeze();
    return content;
}

QString LinkEnd(const QString& path) {
    QString end = path;
    for (int links = 0;; ++links) {
        const QFileInfo file(end);
        if (!file.isSymLink())
            return end;
        if (links == longestLinkChain)
            throw FileError("follow the links of", path, qt_error_string(ELOOP), FileError::Cause::content,
                            ELOOP);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(QFile::encodeName(end).constData(), target, sizeof target);
        if (length < 0)
            throw FileError("follow the links of", path, qt_error_string(errno), FileError::Cause::access,
                            errno);
        // A relative link leads from the folder that holds it.
        end = QDir::cleanPath(file.dir().filePath(QFile::decodeName(QByteArray(target, length))));
    }
}

void Replace(const QString& path, const QByteArray& content) {
    const QString target = LinkEnd(path);
    const QFileInfo old(target);
    // A killed save leaves its draft under a name that no copy of the user's can have.
    const QString draft = target + ".saving";
    RemoveFilesStartingAs(QFileInfo(draft));
    const QByteArray draftName = QFile::encodeName(draft);
    const auto fail = [&](const QString& reason, int code) {
        ::unlink(draftName.constData());
        throw FileError("write", path, reason, FileError::Cause::access, code);
    };
    if (old.exists() && !old.isWritable())
        fail("it is read-only", EACCES);
    // A link may lead to a device or a folder, which a save must never put a file in the place of.
    if (old.exists() && !old.isFile())
        fail("it is not a regular file", EINVAL);

    struct stat oldStatus {};
    const mode_t mode =
        ::stat(QFile::encodeName(target).constData(), &oldStatus) == 0 ? oldStatus.st_mode & 07777 : 0644;
    Descriptor file(Retrying(
        [&] { return ::open(draftName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); }));
    if (file.Number() < 0)
        fail(qt_error_string(errno), errno);
    // Against the umask, the draft takes the old file's permissions.
    if (::fchmod(file.Number(), mode) != 0)
        fail(qt_error_string(errno), errno);
    for (qsizetype written = 0; written < content.size();) {
        const ssize_t put = Retrying(
            [&] { return ::write(file.Number(), content.constData() + written, content.size() - written); });
        if (put < 0)
            fail(qt_error_string(errno), errno);
        written += put;
    }
    if (::fsync(file.Number()) != 0)
        fail(qt_error_string(errno), errno);
    if (const int code = file.Close(); code != 0)
        fail(qt_error_string(code), code);
    if (std::rename(draftName.constData(), QFile::encodeName(target).constData()) != 0)
        fail(qt_error_string(errno), errno);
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
