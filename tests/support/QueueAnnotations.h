#pragma once

// Includes the lock-free queue's atomics with their ThreadSanitizer annotations switched on.

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <semaphore.h>
#include <type_traits>

#define __has_feature(feature) 1
#include <readerwriterqueue/atomicops.h>
#undef __has_feature
