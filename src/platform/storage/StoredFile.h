#pragma once

#include "platform/core/Background.h"
#include "platform/storage/Nrbf.h"
#include "platform/storage/Snapshot.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

/// What the user is told of the stored files: the first failure of each, and after a success, the next
/// one again. Main thread.
class StorageReports : public QObject {
    Q_OBJECT

public:
    enum class Trouble {
        /// The file is there, but it cannot be opened; it stays as it is, and nothing is saved over it.
        cannotOpen,
        cannotSave,
    };
    enum class Reason { permission, diskFull, other };

    static StorageReports& Get();

    /// For a system error number.
    static Reason ReasonOf(int code);

    struct Report {
        /// That of the file in the data folder.
        QString name;
        Trouble trouble;
        Reason reason;
    };

    void Tell(const QString& name, Trouble trouble, Reason reason);
    void Succeeded(const QString& name);
    /// A new run of that file starts afresh.
    void Forget(const QString& name);
    /// What came before anyone listened to `troubled`.
    std::vector<Report> TakeUnheard() { return std::exchange(unheard, {}); }

signals:
    void troubled(const StorageReports::Report& report);

private:
    QStringList troubledNames;
    std::vector<Report> unheard;
};

/// A file that holds one record (Nrbf.h). Neither a damaged file nor a full disk loses what is in it
/// or stops the app: each costs one error line, and nothing throws.
///
/// Saves leave the frame: at the end of the frame after the one in which a save was asked for, the main
/// thread takes a snapshot of the record, and the pool thread encodes and writes it. The saves asked for
/// meanwhile make one snapshot and one write, of the record as that frame leaves it, and one writer on
/// the pool serves all files, in turn.
class StoredFile {
public:
    /// `name` is that of a file in the data folder.
    explicit StoredFile(const QString& name);
    /// Finishes the saves asked for, waiting for them a bounded time, which all files of a process share.
    ~StoredFile();
    Q_DISABLE_COPY_MOVE(StoredFile)

    const QString& Path() const { return path; }

    /// Empty when there is no such file. One whose content cannot be read is renamed to "<name>.damaged",
    /// or "<name>.2.damaged" and so on, and then counts as missing. One that cannot be opened at all
    /// stays as it is, and is never saved over.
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

    /// Saves the record as it stands at the end of the next frame, or at once where no main loop runs; so
    /// the record has to last as long as that frame or this file. A save that fails leaves the old file
    /// whole, is logged, and is reported to StorageReports.
    template <Record T>
    void Save(const T& record) {
        Ask([this, &record] { return Encoder(record); }, std::nullopt);
    }
    /// The same, with a future that tells whether the file holds this content or a later one.
    template <Record T>
    Background<bool> SaveInBackground(const T& record) {
        const Promise done;
        Ask([this, &record] { return Encoder(record); }, done);
        return done.Future();
    }

    /// Waits until every save asked for of every stored file is on disk, or until `deadline`. Returns
    /// whether all are.
    static bool AwaitAll(std::chrono::steady_clock::time_point deadline);
    /// How many writes all stored files have made in this process.
    static int WriteCount();

private:
    using Encode = std::function<QByteArray()>;
    using Promise = BackgroundPromise<bool>;

    /// What the saves of one file, on any thread, have in common.
    struct Writes {
        QString path;
        std::mutex mutex;
        std::condition_variable idle;
        /// The latest content that is not yet being written, and who waits for it.
        Encode pending;
        std::vector<Promise> waiting;
        /// Main thread only: the snapshot due at the end of the frame, and who waits for it to be written.
        std::function<Encode()> snapshotDue;
        std::vector<Promise> waitingForSnapshot;
        QMetaObject::Connection atFrameEnd;
        int frameEndsToWait = 0;
        /// A writer on the pool thread takes what is pending until nothing is.
        bool writerRuns = false;
        /// The file is there but was neither loaded nor set aside, so a save would destroy the only copy.
        bool holdsUnreadData = false;
    };

    template <Record T>
    Encode Encoder(const T& record) {
        // Taken now, because the record changes on the main thread while the pool thread encodes.
        return [snapshot = std::make_shared<const T>(Snapshot(record, snapshotCopies))] {
            return Nrbf::Encode(*snapshot);
        };
    }

    void ReadOrSetAside(const std::function<void(const QByteArray&)>& read);
    /// Renames the file that `error` found unreadable out of the way, when it can.
    void SetAside(const std::exception& error);
    void Ask(std::function<Encode()> snapshot, std::optional<Promise> done);
    /// Main thread: hands the pool the snapshot that is due, if one is.
    static void TakeSnapshot(const std::shared_ptr<Writes>& writes);
    /// Hands the file to the one writer of all files.
    static void Queue(const std::shared_ptr<Writes>& writes);
    static void WriteWhatIsPending(const std::shared_ptr<Writes>& writes);
    static bool Await(const std::shared_ptr<Writes>& writes, std::chrono::steady_clock::time_point deadline);

    QString path;
    std::shared_ptr<Writes> writes = std::make_shared<Writes>();
    /// Those of the last save, which the next one takes again where the record has not changed.
    SnapshotCopies snapshotCopies;
};
