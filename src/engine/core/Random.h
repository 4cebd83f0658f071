#pragma once

#include <cstdint>

namespace Engine {

/// The engine's one random source, seeded by whoever starts the engine, so that a run repeats exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    /// Uniform in [0, 1).
    float Value();
    /// Uniform in [min, max) for integers.
    int Range(int min, int maxExclusive);
    /// Uniform in [min, max] for floats.
    float Range(float min, float max);

private:
    std::uint64_t m_State[4] = {};
};

} // namespace Engine
