/*
 * Streams a capture to disk on a thread of its own and names the file once it is complete. Append
 * and Finish only change the shared work under the mutex and wake Run, which takes the waiting
 * chunks, writes them without the lock and puts back what did not go out. When a round has a
 * Finish to serve and everything is written, Complete replaces the header, syncs and renames.
 * Recover completes an earlier draft on the calling thread, without a writer object.
 */
#include "platform/storage/CaptureWriter.h"

#include "platform/storage/Files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString Reason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// Gives the part of `bytes` that did not go out; empty once all did.
QByteArray WriteAll(int file, QByteArray bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            ::write(file, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += count;
    }
    return done == bytes.size() ? QByteArray() : bytes.sliced(done);
}

/// Gives in `outcome` the new path, or what went wrong.
bool MoveToFreeName(const QString& from, const QString& stem, QString& outcome) {
    // An exception that left the writing thread would end the program, so the reason is handed on
    // as text.
    try {
        outcome = Files::MoveToFreeName(from, stem, ".wav");
        return true;
    } catch (const FileError& error) {
        outcome = QString::fromStdString(error.what());
        return false;
    }
}

} // namespace

CaptureWriter::Recovery CaptureWriter::Recover(const QString& path, qint64 frameBytes, qint64 mostDataBytes,
                                               const HeaderOf& header,
                                               const std::function<QString(QDateTime)>& stemOf) {
    const QFileInfo draft(path);
    if (!draft.exists() && !draft.isSymLink())
        return {};
    const qint64 headerSize = header(0).size();
    // The division drops a partial frame: 1051 bytes less a header of 44 leave 1007, which makes
    // 1004 with frames of 4 bytes. A draft no longer than its header gives zero or less and is not
    // opened below.
    const qint64 dataSize = std::min((draft.size() - headerSize) / frameBytes * frameBytes, mostDataBytes);
    // Taken before the truncation and the new header change the file's time.
    const QDateTime written = draft.lastModified();

    const QByteArray name = QFile::encodeName(path);
    const int file = dataSize > 0 ? ::open(name.constData(), O_RDWR | O_CLOEXEC) : -1;
    // Its sizes may be those of the placeholder or, when the run ended within a save, the final ones.
    char start[16];
    const bool isCapture = file >= 0 && ::pread(file, start, sizeof start, 0) == sizeof start &&
                           std::memcmp(start, "RIFF", 4) == 0 && std::memcmp(start + 8, "WAVEfmt ", 8) == 0;
    const QByteArray completed = header(dataSize);
    const bool whole =
        isCapture && ::ftruncate(file, headerSize + dataSize) == 0 &&
        ::pwrite(file, completed.constData(), static_cast<size_t>(completed.size()), 0) == completed.size() &&
        ::fsync(file) == 0;
    if (file >= 0)
        ::close(file);
    QString outcome;
    if (whole && MoveToFreeName(path, stemOf(written), outcome))
        return {Recovery::Kind::saved, outcome};
    if (::unlink(name.constData()) == 0)
        return {Recovery::Kind::removed, {}};
    return {Recovery::Kind::failed, QStringLiteral("Cannot remove %1: %2").arg(path, Reason())};
}

CaptureWriter::CaptureWriter(QString path, QByteArray header) : path(std::move(path)) {
    // Queued before the thread starts, so the header is the first chunk to reach the file.
    Append(std::move(header));
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

CaptureWriter::~CaptureWriter() {
    thread.request_stop();
    if (thread.joinable())
        thread.join();
}

void CaptureWriter::Discard() {
    thread.request_stop();
    {
        // Nothing is left to write out.
        const std::scoped_lock lock(mutex);
        work.pending.clear();
        work.heldBytes = 0;
        // Drops a Finish that no round has taken up yet, so that the last round does not name the
        // file.
        work.state = State::writing;
    }
    // The thread has to end before the file is removed, or it could still create it afterwards.
    if (thread.joinable())
        thread.join();
    ::unlink(QFile::encodeName(path).constData());
}

void CaptureWriter::Append(QByteArray bytes) {
    const std::scoped_lock lock(mutex);
    work.heldBytes += bytes.size();
    work.pending.push_back(std::move(bytes));
    work.changed = true;
    wake.notify_one();
}

void CaptureWriter::Finish(QByteArray header, QString stem) {
    const std::scoped_lock lock(mutex);
    work.finalHeader = std::move(header);
    work.stem = std::move(stem);
    work.state = State::finishing;
    work.changed = true;
    wake.notify_one();
}

CaptureWriter::State CaptureWriter::Progress() const {
    const std::scoped_lock lock(mutex);
    return work.state;
}

QString CaptureWriter::Outcome() const {
    const std::scoped_lock lock(mutex);
    return work.outcome;
}

qint64 CaptureWriter::HeldBytes() const {
    const std::scoped_lock lock(mutex);
    return work.heldBytes;
}

QString CaptureWriter::WriteFailure() const {
    const std::scoped_lock lock(mutex);
    return work.writeFailure;
}

void CaptureWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    for (bool last = false; !last;) {
        wake.wait(lock, stop, [this] { return work.changed; });
        // The last round writes out what is left, as far as the disk lets it.
        last = stop.stop_requested();
        // Cleared while the lock is held, so an Append or Finish that comes during the writing
        // sets it again and brings another round.
        work.changed = false;
        std::deque<QByteArray> chunks = std::exchange(work.pending, {});
        const bool finishing = work.state == State::finishing;
        const QByteArray header = work.finalHeader;
        const QString stem = work.stem;
        lock.unlock();

        qint64 written = 0;
        const QString failure = WriteOut(chunks, written);
        QString outcome = failure;
        const bool complete = finishing && failure.isEmpty() && Complete(header, stem, outcome);

        lock.lock();
        // Leftovers go in front of what was appended meanwhile, which keeps the order of the file:
        // if A and B were taken, only A went out and C came in, the queue becomes B, C.
        work.pending.insert(work.pending.begin(), std::make_move_iterator(chunks.begin()),
                            std::make_move_iterator(chunks.end()));
        work.heldBytes -= written;
        // With nothing left to write, nothing waits for room.
        work.writeFailure = failure;
        if (finishing) {
            work.state = complete ? State::finished : State::failed;
            work.outcome = outcome;
        }
    }
    Close();
}

QString CaptureWriter::WriteOut(std::deque<QByteArray>& chunks, qint64& written) {
    const QByteArray name = QFile::encodeName(path);
    if (file < 0 && !chunks.empty()) {
        // Only the first open that succeeds finds anything to cut away: what an earlier capture left.
        file = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0)
            return QStringLiteral("Cannot create %1: %2").arg(path, Reason());
    }
    while (!chunks.empty()) {
        const qsizetype size = chunks.front().size();
        // If 600 bytes of a chunk of 1000 go out, the other 400 stay at the front and `written`
        // grows by 600. The file stays open, so the next round continues right behind them.
        QByteArray rest = WriteAll(file, std::move(chunks.front()));
        written += size - rest.size();
        if (!rest.isEmpty()) {
            chunks.front() = std::move(rest);
            return QStringLiteral("Cannot write %1: %2").arg(path, Reason());
        }
        chunks.pop_front();
    }
    return {};
}

bool CaptureWriter::Complete(const QByteArray& header, const QString& stem, QString& outcome) {
    if (file < 0) {
        outcome = QStringLiteral("Cannot write %1: it was never made").arg(path);
        return false;
    }
    // pwrite does not move the descriptor's position, so bytes appended after a failed Finish
    // still land behind the samples. The sync comes before the move, so the final name goes only
    // to a file whose sync succeeded.
    if (::pwrite(file, header.constData(), static_cast<size_t>(header.size()), 0) != header.size() ||
        ::fsync(file) != 0) {
        outcome = QStringLiteral("Cannot write %1: %2").arg(path, Reason());
        return false;
    }

    // After a failed move the file stays open for the next Finish; opening it again in WriteOut
    // would cut away its samples.
    if (!MoveToFreeName(path, stem, outcome))
        return false;
    Close();
    return true;
}

// Run calls this again after a successful Complete; the -1 makes the second call do nothing.
void CaptureWriter::Close() {
    if (file >= 0)
        ::close(std::exchange(file, -1));
}
