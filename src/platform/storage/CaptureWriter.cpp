#include "platform/storage/CaptureWriter.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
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

/// Never replaces a file that is there.
bool MoveUnlessTaken(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse by itself.
    if (QFile::exists(QFile::decodeName(to))) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.constData(), to.constData()) == 0;
}

} // namespace

bool CaptureWriter::MoveToFreeName(const QString& from, const QString& stem, QString& outcome) {
    QString target = stem + ".wav";
    for (int copy = 2; !MoveUnlessTaken(QFile::encodeName(from), QFile::encodeName(target)); ++copy) {
        if (errno != EEXIST) {
            outcome = QStringLiteral("Cannot move %1 to %2: %3").arg(from, target, Reason());
            return false;
        }
        target = stem + '-' + QString::number(copy) + ".wav";
    }
    outcome = target;
    return true;
}

CaptureWriter::CaptureWriter(QString path, QByteArray header) : path(std::move(path)) {
    Append(std::move(header));
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

CaptureWriter::~CaptureWriter() {
    thread.request_stop();
    thread.join();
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

void CaptureWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    for (bool last = false; !last;) {
        wake.wait(lock, stop, [this] { return work.changed; });
        // The last round writes out what is left, as far as the disk lets it.
        last = stop.stop_requested();
        work.changed = false;
        std::deque<QByteArray> chunks = std::exchange(work.pending, {});
        const bool finishing = work.state == State::finishing;
        const QByteArray header = work.finalHeader;
        const QString stem = work.stem;
        lock.unlock();

        qint64 written = 0;
        QString outcome = WriteOut(chunks, written);
        const bool complete = finishing && outcome.isEmpty() && Complete(header, stem, outcome);

        lock.lock();
        work.pending.insert(work.pending.begin(), std::make_move_iterator(chunks.begin()),
                            std::make_move_iterator(chunks.end()));
        work.heldBytes -= written;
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
    if (::pwrite(file, header.constData(), static_cast<size_t>(header.size()), 0) != header.size() ||
        ::fsync(file) != 0) {
        outcome = QStringLiteral("Cannot write %1: %2").arg(path, Reason());
        return false;
    }

    if (!MoveToFreeName(path, stem, outcome))
        return false;
    Close();
    return true;
}

void CaptureWriter::Close() {
    if (file >= 0)
        ::close(std::exchange(file, -1));
}
