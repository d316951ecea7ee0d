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

    /// A bound on the growth for work that should stay under `bytes`. AddressSanitizer shadows each
    /// byte with an eighth and holds back up to 256 MB of what was freed, so under it the bound allows
    /// for both; it still catches gigabytes.
    static constexpr qint64 AllowingForTheSanitizer(qint64 bytes) {
#ifdef __SANITIZE_ADDRESS__
        return bytes * 9 / 8 + 256'000'000;
#else
        return bytes;
#endif
    }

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
