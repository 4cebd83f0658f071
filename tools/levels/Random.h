#pragma once

#include <cstdint>
#include <initializer_list>

namespace Orvel {

/// A small random source whose numbers are the same on every machine, so that a seed always makes the same levels.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_State(seed) {}

    /// A seed made from several numbers, each stirred in.
    static std::uint64_t Mix(std::initializer_list<std::uint64_t> parts) {
        std::uint64_t seed = 0x6a09e667f3bcc909ULL;
        for (std::uint64_t part : parts) {
            Random random(seed ^ (part + 0x9e3779b97f4a7c15ULL));
            seed = random.Next();
        }
        return seed;
    }

    std::uint64_t Next() {
        std::uint64_t z = (m_State += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    /// 0 to n - 1.
    int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    double Unit() { return static_cast<double>(Next() >> 11) / static_cast<double>(1ULL << 53); }
    bool Chance(double p) { return Unit() < p; }

private:
    std::uint64_t m_State;
};

} // namespace Orvel
