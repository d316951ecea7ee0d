#pragma once

#include <QtGlobal>

/// How far the resident memory of the process rises above what it was at the construction. It resets
/// the kernel's high-water mark, so two must not overlap.
class PeakMemory {
public:
    PeakMemory();
    /// In bytes, up to now.
    qint64 Growth() const;
    /// The resident memory at its highest since the construction, in bytes.
    qint64 Peak() const;

private:
    qint64 start;
};

/// A bound of memory, widened where the address sanitizer keeps freed memory aside and pads every block.
constexpr qint64 AllowingForTheSanitizer(qint64 bytes) {
#if defined(__SANITIZE_ADDRESS__)
    return 4 * bytes;
#else
    return bytes;
#endif
}
