#pragma once

#include <vector>

namespace Orvel::GlobalUtils {

/// 1 or -1 with even odds, from the engine's random source.
int RandomSign();
/// Shuffles in place by the Fisher-Yates method.
void ShuffleList(std::vector<int>& list);
/// The element-th Fibonacci number by plain recursion: 0 for 0 and below, 1 for 1 and 2.
long long GetFibonacciNElement(int element);

} // namespace Orvel::GlobalUtils
