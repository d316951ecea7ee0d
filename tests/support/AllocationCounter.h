#pragma once

/// Counts the calling thread's heap allocations from its construction on.
class AllocationCounter {
public:
    AllocationCounter();
    long Count() const;

private:
    long start;
};
