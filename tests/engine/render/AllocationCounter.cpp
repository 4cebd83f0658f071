#include "engine/render/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace RenderTesting {
namespace {
std::atomic<std::size_t> g_Allocations{0};
}

std::size_t AllocationCount() {
    return g_Allocations.load();
}

} // namespace RenderTesting

// Counting stand-ins for the global allocation functions; everything else is as the library does it. In a batched
// build the compiler sees both halves and would take the malloc under operator new for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++RenderTesting::g_Allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop
