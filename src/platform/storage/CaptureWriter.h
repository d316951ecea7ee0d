#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// The file of a capture, from its first bytes to its name, and the draft that a killed run left: the
/// one place that opens, appends to, completes, names and removes it.
///
/// It streams a capture into a file on a thread of its own, so that neither the audio thread nor the
/// main thread ever waits for the disk. What cannot be written yet, on a full disk or in a folder that
/// takes no files, stays in memory and is tried again with the next bytes or the next Finish.
///
/// The main thread makes it, appends and finishes; the writing thread does all the rest.
class CaptureWriter {
public:
    enum class State { writing, finishing, finished, failed };

    /// The header of a file that holds `dataSize` bytes of samples.
    using HeaderOf = std::function<QByteArray(qint64 dataSize)>;

    struct Recovery {
        enum class Kind { none, saved, removed, failed };
        Kind kind = Kind::none;
        /// The saved file's path, or what went wrong.
        QString outcome;
    };
    /// Completes a draft that a killed run left at `path`: cuts it to whole frames of `frameBytes` (at
    /// most `mostDataBytes` of them), gives it the header of that size and moves it to a free name of
    /// `stemOf` its last write. A draft without a single frame, or one that is no capture, is removed.
    static Recovery Recover(const QString& path, qint64 frameBytes, qint64 mostDataBytes,
                            const HeaderOf& header, const std::function<QString(QDateTime)>& stemOf);

    /// The file at `path` begins with `header`, which Finish overwrites.
    CaptureWriter(QString path, QByteArray header);
    /// Writes out what it can and leaves the file where it is, for the next start to find.
    ~CaptureWriter();
    CaptureWriter(const CaptureWriter&) = delete;
    CaptureWriter& operator=(const CaptureWriter&) = delete;

    void Append(QByteArray bytes);
    /// Puts `header` in the place of the first, syncs the file and moves it to `stem` + ".wav", or to
    /// `stem` + "-2.wav" and so on where that is taken. After a failure it may be asked again.
    void Finish(QByteArray header, QString stem);

    /// Ends the writing and removes the file; nothing of the capture is kept.
    void Discard();

    State Progress() const;
    /// Once finished, the file's path; once failed, why.
    QString Outcome() const;
    /// Bytes appended but not yet on disk.
    qint64 HeldBytes() const;
    /// Why the last write failed, or empty once one went through: what is held waits for room.
    QString WriteFailure() const;

private:
    struct Work {
        std::deque<QByteArray> pending;
        qint64 heldBytes = 0;
        QByteArray finalHeader;
        QString stem;
        State state = State::writing;
        bool changed = false;
        QString outcome;
        QString writeFailure;
    };

    void Run(const std::stop_token& stop);
    /// Writing thread, without the lock. Gives an empty text, or what went wrong.
    QString WriteOut(std::deque<QByteArray>& chunks, qint64& written);
    /// Gives in `outcome` the file's new path, or what went wrong.
    bool Complete(const QByteArray& header, const QString& stem, QString& outcome);
    void Close();

    const QString path;
    mutable std::mutex mutex;
    std::condition_variable_any wake;
    Work work;
    /// Owned by the writing thread.
    int file = -1;
    std::jthread thread;
};
