#include "platform/storage/StoredFile.h"

#include "platform/core/Log.h"
#include "platform/scene/MainLoop.h"
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <iterator>

namespace {

/// How long the end of a file waits for its saves; Exit has to end soon, even on a stalled disk.
constexpr std::chrono::milliseconds longestFinalWait(1500);

std::atomic<int> writeCount = 0;
/// A final wait has ended before the writes did; a write that succeeds clears it.
std::atomic<bool> diskStalled = false;

QString FreeDamagedPath(const QString& path) {
    QString candidate = path + ".damaged";
    for (int number = 2; QFile::exists(candidate); ++number)
        candidate = path + '.' + QString::number(number) + ".damaged";
    return candidate;
}

/// Every file's saves, for AwaitAll.
struct Registry {
    std::mutex mutex;
    std::vector<std::weak_ptr<void>> writes;
};

Registry& AllWrites() {
    static Registry registry;
    return registry;
}

/// Runs `action` on the main thread, at once when this is it. A save that ends after the app has no one
/// to tell.
void OnMainThread(std::function<void()> action) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        action();
    else
        QMetaObject::invokeMethod(app, std::move(action));
}

} // namespace

StorageReports& StorageReports::Get() {
    static StorageReports reports;
    return reports;
}

StorageReports::Reason StorageReports::ReasonOf(int code) {
    switch (code) {
    case EACCES:
    case EPERM:
    case EROFS:
        return Reason::permission;
    case ENOSPC:
    case EDQUOT:
        return Reason::diskFull;
    default:
        return Reason::other;
    }
}

void StorageReports::Tell(const QString& name, Trouble trouble, Reason reason) {
    if (troubledNames.contains(name))
        return;
    troubledNames.append(name);
    const Report report{name, trouble, reason};
    if (isSignalConnected(QMetaMethod::fromSignal(&StorageReports::troubled)))
        emit troubled(report);
    else
        unheard.push_back(report);
}

void StorageReports::Succeeded(const QString& name) {
    troubledNames.removeOne(name);
}

void StorageReports::Forget(const QString& name) {
    troubledNames.removeOne(name);
    std::erase_if(unheard, [&name](const Report& report) { return report.name == name; });
}

StoredFile::StoredFile(const QString& name) : path(Files::DataFolder() + '/' + name) {
    writes->path = path;
    StorageReports::Get().Forget(name);
    Registry& registry = AllWrites();
    const std::scoped_lock lock(registry.mutex);
    std::erase_if(registry.writes, [](const std::weak_ptr<void>& entry) { return entry.expired(); });
    registry.writes.push_back(writes);
}

StoredFile::~StoredFile() {
    // Once a file has given up on a stalled disk, the others do not wait for it again.
    const auto deadline =
        std::chrono::steady_clock::now() + (diskStalled ? std::chrono::milliseconds(0) : longestFinalWait);
    if (!Await(writes, deadline))
        diskStalled = true;
}

void StoredFile::ReadOrSetAside(const std::function<void(const QByteArray&)>& read) {
    if (!QFile::exists(path))
        return;
    QByteArray content;
    try {
        content = Files::Read(path);
    } catch (const FileError& error) {
        if (error.WhatFailed() == FileError::Cause::access) {
            // It may well be whole: only the way to it is barred.
            writes->holdsUnreadData = true;
            Log::Error(QStringLiteral("Cannot load %1: %2. It stays where it is").arg(path, error.what()));
            StorageReports::Get().Tell(QFileInfo(path).fileName(), StorageReports::Trouble::cannotOpen,
                                       StorageReports::ReasonOf(error.Code()));
            return;
        }
        SetAside(error);
        return;
    }
    try {
        read(content);
    } catch (const std::exception& error) {
        SetAside(error);
    }
}

void StoredFile::SetAside(const std::exception& error) {
    const QString aside = FreeDamagedPath(path);
    writes->holdsUnreadData = !QFile::rename(path, aside);
    const QString outcome = writes->holdsUnreadData ? "It stays where it is" : "It is kept as " + aside;
    Log::Error(QStringLiteral("Cannot load %1: %2. %3").arg(path, error.what(), outcome));
}

void StoredFile::Ask(std::function<Encode()> snapshot, std::optional<Promise> done) {
    writes->snapshotDue = std::move(snapshot);
    if (done)
        writes->waitingForSnapshot.push_back(std::move(*done));
    if (writes->atFrameEnd)
        return;
    // The saves of one frame, and those before the first, become one snapshot and one write. It waits
    // for the end of the next frame, since the frame in which the user acts has the most else to do.
    if (MainLoop* loop = MainLoop::instance) {
        writes->frameEndsToWait = 1;
        writes->atFrameEnd = QObject::connect(loop, &MainLoop::frameEnded, loop, [writes = writes] {
            if (writes->frameEndsToWait-- == 0)
                TakeSnapshot(writes);
        });
    } else {
        TakeSnapshot(writes);
    }
}

void StoredFile::TakeSnapshot(const std::shared_ptr<Writes>& writes) {
    QObject::disconnect(std::exchange(writes->atFrameEnd, {}));
    if (!writes->snapshotDue)
        return;
    Encode encode = std::exchange(writes->snapshotDue, nullptr)();
    std::vector<Promise> waiting = std::exchange(writes->waitingForSnapshot, {});
    const std::scoped_lock lock(writes->mutex);
    writes->pending = std::move(encode);
    std::ranges::move(waiting, std::back_inserter(writes->waiting));
    if (!std::exchange(writes->writerRuns, true))
        Queue(writes);
}

void StoredFile::Queue(const std::shared_ptr<Writes>& writes) {
    // The files are written one after the other, in the order in which they were asked for, so that
    // the disk is not shared and a kill finds them in a known order. Never freed, since the pool may
    // outlive every other static.
    struct Line {
        std::mutex mutex;
        std::deque<std::shared_ptr<Writes>> files;
        bool draining = false;
    };
    static Line* const line = new Line;
    const std::scoped_lock lock(line->mutex);
    line->files.push_back(writes);
    if (std::exchange(line->draining, true))
        return;
    QThreadPool::globalInstance()->start([] {
        for (;;) {
            std::shared_ptr<Writes> next;
            {
                const std::scoped_lock lock(line->mutex);
                if (line->files.empty()) {
                    line->draining = false;
                    return;
                }
                next = std::move(line->files.front());
                line->files.pop_front();
            }
            WriteWhatIsPending(next);
        }
    });
}

void StoredFile::WriteWhatIsPending(const std::shared_ptr<Writes>& writes) {
    std::unique_lock lock(writes->mutex);
    while (writes->pending) {
        const Encode encode = std::exchange(writes->pending, nullptr);
        const std::vector<Promise> waiting = std::exchange(writes->waiting, {});
        const bool refused = writes->holdsUnreadData;
        lock.unlock();

        const QString name = QFileInfo(writes->path).fileName();
        bool written = false;
        try {
            if (refused)
                throw FileError("write", writes->path, "it holds data that could not be loaded",
                                FileError::Cause::access, EACCES);
            Files::Replace(writes->path, encode());
            ++writeCount;
            diskStalled = false;
            written = true;
            OnMainThread([name] { StorageReports::Get().Succeeded(name); });
        } catch (const FileError& error) {
            const QString message = QString::fromUtf8(error.what());
            const StorageReports::Reason reason = StorageReports::ReasonOf(error.Code());
            OnMainThread([message, name, reason] {
                Log::Error(message);
                StorageReports::Get().Tell(name, StorageReports::Trouble::cannotSave, reason);
            });
        } catch (const std::exception& error) {
            const QString message = QString::fromUtf8(error.what());
            OnMainThread([message, name] {
                Log::Error(message);
                StorageReports::Get().Tell(name, StorageReports::Trouble::cannotSave,
                                           StorageReports::Reason::other);
            });
        }
        for (const Promise& done : waiting)
            done.Resolve(written);

        lock.lock();
    }
    writes->writerRuns = false;
    writes->idle.notify_all();
}

bool StoredFile::Await(const std::shared_ptr<Writes>& writes,
                       std::chrono::steady_clock::time_point deadline) {
    // The snapshot due at the end of the frame is taken now.
    TakeSnapshot(writes);
    std::unique_lock lock(writes->mutex);
    return writes->idle.wait_until(lock, deadline, [&] { return !writes->writerRuns && !writes->pending; });
}

bool StoredFile::AwaitAll(std::chrono::steady_clock::time_point deadline) {
    std::vector<std::shared_ptr<Writes>> all;
    {
        Registry& registry = AllWrites();
        const std::scoped_lock lock(registry.mutex);
        for (const std::weak_ptr<void>& entry : registry.writes) {
            if (auto writes = entry.lock())
                all.push_back(std::static_pointer_cast<Writes>(writes));
        }
    }
    bool finished = true;
    for (const std::shared_ptr<Writes>& writes : all)
        finished = Await(writes, deadline) && finished;
    // What the ended saves have to tell arrives at once.
    if (QCoreApplication* app = QCoreApplication::instance();
        app && QThread::currentThread() == app->thread())
        QCoreApplication::sendPostedEvents(app, QEvent::MetaCall);
    return finished;
}

int StoredFile::WriteCount() {
    return writeCount;
}
