#pragma once

#include <QLocalServer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

/// Keeps a data folder to one running copy of the app.
///
/// The first copy holds a kernel lock on a file of the folder, which the kernel lets go of when the
/// process ends in any way, so that a copy that was killed never blocks the next start. A later copy
/// finds the lock held and can ask the holder, over a local socket named after the folder and the
/// user, to bring its window forward.
class SingleCopy {
public:
    /// The file of the data folder that carries the lock. It holds no data, and stays when the app ends.
    static constexpr const char* lockFileName = "running.lock";

    /// Takes the folder, or finds it held. Opening the lock file, or making it where it is missing, is
    /// all that this does in the folder. A folder where the lock file can be neither made nor opened
    /// (a read-only folder, say) cannot be guarded: the start goes on as the first, and `Unguarded`
    /// tells why.
    explicit SingleCopy(const QString& folder);
    ~SingleCopy();
    Q_DISABLE_COPY_MOVE(SingleCopy)

    /// Whether this process has the folder to itself.
    bool IsFirst() const { return first; }
    /// Why the folder is not guarded, where it is not; empty otherwise.
    QString Unguarded() const { return unguarded; }

    /// For the first copy: `bringForward` runs on this thread's event loop each time a later copy asks.
    void ServeLaterCopies(std::function<void()> bringForward);
    /// For a later copy: asks the copy that holds `folder` to bring its window forward, and waits for
    /// its answer up to `patience`. False when none can be reached or it does not answer in time.
    static bool AskFirstCopyToComeForward(const QString& folder, std::chrono::milliseconds patience);

private:
    /// The path of the local socket of `folder` for the current user.
    static QString ChannelName(const QString& folder);

    const QString channel;
    int lockFile = -1;
    bool first = false;
    QString unguarded;
    std::unique_ptr<QLocalServer> server;
    std::function<void()> bringForward;
};
