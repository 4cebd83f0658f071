#include "AllocationCounter.h"

#include <cstddef>

// The C library's own entry points, which the replacements below pass on to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
}

namespace {

thread_local bool t_AllocationCounting = false;
thread_local std::uint64_t t_AllocationCount = 0;

inline void AllocationCounted() {
    if (t_AllocationCounting) {
        ++t_AllocationCount;
    }
}

} // namespace

extern "C" {

// operator new takes its memory from malloc, so that these catch the C++ allocations too.
void* malloc(std::size_t size) {
    AllocationCounted();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    AllocationCounted();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size) {
    AllocationCounted();
    return __libc_realloc(pointer, size);
}

} // extern "C"

namespace Orvel {

void AllocationCounter::Start() {
    t_AllocationCount = 0;
    t_AllocationCounting = true;
}

std::uint64_t AllocationCounter::Stop() {
    t_AllocationCounting = false;
    return t_AllocationCount;
}

} // namespace Orvel
