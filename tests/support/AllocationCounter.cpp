/*
 * Counts allocations per thread at the C library's malloc and realloc, or at the sanitizer's hook;
 * a counter notes the running total when it is made and reports the difference, so several may
 * overlap.
 */
#include "support/AllocationCounter.h"

#include <cstddef>

namespace {

thread_local long allocations = 0;

} // namespace

// Qt's containers bypass operator new, so the count is taken at malloc.
#ifdef __SANITIZE_ADDRESS__
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}
#else
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
    // Counts once even where the block grows in place.
    ++allocations;
    return __libc_realloc(block, size);
}
#endif

AllocationCounter::AllocationCounter() : start(allocations) {}

long AllocationCounter::Count() const {
    return allocations - start;
}
