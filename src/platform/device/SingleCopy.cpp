/*
 * Decides by a file lock whether this process is the first on a data folder, and lets copies talk
 * through a local socket whose name both sides derive from the folder and the user. The first copy
 * listens, runs its callback on a request and then answers; a later one connects, writes its line
 * and waits for the answer. The lock alone settles who is first, so a socket left behind by a
 * killed copy does not block a start.
 */
#include "platform/device/SingleCopy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr QByteArrayView request = "come forward\n";
constexpr QByteArrayView answer = "done\n";

} // namespace

SingleCopy::SingleCopy(const QString& folder) : channel(ChannelName(folder)) {
    const QByteArray path = QFile::encodeName(folder + '/' + lockFileName);
    // Not inherited, or a program that the app starts would hold the folder after the app has ended.
    lockFile = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Saved before the second open can overwrite errno, so that the reason reported is that of the
    // first attempt. ENOENT means that the folder itself is missing, where a second try could find
    // nothing.
    const int failure = errno;
    // Where the folder refuses new files, one that an earlier run made still serves.
    if (lockFile < 0 && failure != ENOENT)
        lockFile = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (lockFile < 0) {
        unguarded = qt_error_string(failure);
        first = true;
        return;
    }
    // The lock is asked for without waiting. EWOULDBLOCK means that another copy holds it, and is
    // the one outcome that leaves `first` false.
    if (flock(lockFile, LOCK_EX | LOCK_NB) == 0) {
        first = true;
    } else if (errno != EWOULDBLOCK) {
        // A file system without locks.
        unguarded = qt_error_string(errno);
        first = true;
    }
}

SingleCopy::~SingleCopy() {
    // The socket goes before the lock. Once the lock is free another copy may listen under the
    // same name, and closing the server later would remove that copy's socket file.
    server.reset();
    if (lockFile >= 0)
        close(lockFile);
}

QString SingleCopy::ChannelName(const QString& folder) {
    const QFileInfo info(folder);
    // The canonical path gives one channel for a folder reached through a symbolic link or a
    // relative path.
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QFile::encodeName(path));
    // Keeps users apart who open the same folder and share the temporary directory.
    hash.addData(QByteArray::number(getuid()));
    // The user's own folder for such things, where the desktop gives one.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QStringLiteral("%1/%2-%3")
        .arg(QFileInfo(runtime).isDir() ? runtime : QDir::tempPath(), QCoreApplication::applicationName(),
             QString::fromLatin1(hash.result().toHex().left(24)));
}

void SingleCopy::ServeLaterCopies(std::function<void()> action) {
    // An unguarded copy may not be alone on the folder, and removing the socket below could cut
    // off another copy that listens there.
    if (!first || !unguarded.isEmpty())
        return;
    bringForward = std::move(action);
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // What a killed copy left under the name belongs to nobody: this process holds the folder.
    QLocalServer::removeServer(channel);
    if (!server->listen(channel))
        return;
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(), [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* later = server->nextPendingConnection()) {
            QObject::connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
            QObject::connect(later, &QLocalSocket::readyRead, later, [this, later] {
                // The request may arrive in pieces; until its line break is there, the next
                // readyRead is awaited.
                if (!later->canReadLine())
                    return;
                if (later->readLine() == request && bringForward)
                    bringForward();
                later->write(answer.data(), answer.size());
                later->disconnectFromServer();
            });
        }
    });
}

bool SingleCopy::AskFirstCopyToComeForward(const QString& folder, std::chrono::milliseconds patience) {
    // One deadline covers all the steps: of 1000 ms, a connection that took 300 leaves 700 for
    // writing and reading together.
    const QDeadlineTimer deadline(patience);
    QLocalSocket socket;
    socket.connectToServer(ChannelName(folder));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    socket.write(request.data(), request.size());
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.readLine() == answer;
}
