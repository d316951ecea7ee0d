/*
 * Measures resident memory through Linux's /proc: the constructor resets the high-water mark and
 * notes the present size, and later calls read the mark.
 */
#include "support/PeakMemory.h"

#include <QFile>

#include <stdexcept>

namespace {

/// A line of /proc/self/status, as "VmHWM", in bytes.
qint64 StatusBytes(const QByteArray& name) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the process's status");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().chopped(3).trimmed().toLongLong() * 1024;
    }
    throw std::runtime_error("The process's status has no " + name.toStdString());
}

} // namespace

PeakMemory::PeakMemory() {
    QFile marks("/proc/self/clear_refs");
    if (!marks.open(QIODevice::WriteOnly) || marks.write("5") != 1)
        throw std::runtime_error("Cannot reset the high-water mark of the process's memory");
    // QFile buffers the write, so the kernel gets it here at the latest, before the starting size
    // is read.
    marks.close();
    start = StatusBytes("VmRSS");
}

qint64 PeakMemory::Growth() const {
    return StatusBytes("VmHWM") - start;
}

qint64 PeakMemory::Peak() const {
    return StatusBytes("VmHWM");
}
