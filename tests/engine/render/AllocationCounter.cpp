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

// Counting stand-ins for the global allocation functions (all that pair with the plain delete, so that memory from
// one is never freed by another's); the aligned ones stay the library's. In a batched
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

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++RenderTesting::g_Allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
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

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop
