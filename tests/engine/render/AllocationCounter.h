#pragma once

#include <cstddef>

namespace RenderTesting {

/// Allocations through operator new since the program started (the test program counts them all).
std::size_t AllocationCount();

} // namespace RenderTesting
