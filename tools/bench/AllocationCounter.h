#pragma once

#include <cstdint>

namespace Orvel {

/// Counts the heap allocations (malloc, calloc, realloc, and with them every operator new) that the calling thread
/// makes while counting is on. The benchmark's program replaces the allocator's entry points to do so.
class AllocationCounter {
public:
    /// Starts counting on this thread from zero.
    static void Start();
    /// Stops counting and gives the allocations made since `Start`.
    static std::uint64_t Stop();
};

} // namespace Orvel
