/*
 * Expands one 64-bit seed into four state words and serves floats and ranges from that single
 * stream. Each draw advances the shared state, so an added or dropped call shifts all later
 * values.
 */
#include "engine/core/Random.h"

namespace Engine {
namespace RandomBits {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace RandomBits

void Random::Seed(std::uint64_t seed) {
    for (auto& s : m_State) {
        s = RandomBits::SplitMix(seed);
    }
}

std::uint64_t Random::NextU64() {
    // xoshiro256**
    const std::uint64_t result = RandomBits::Rotl(m_State[1] * 5, 7) * 9;
    const std::uint64_t t = m_State[1] << 17;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = RandomBits::Rotl(m_State[3], 45);
    return result;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
    // below 1.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ULL << 24);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Widened first, so that even INT_MIN to INT_MAX cannot overflow. Range(-2, 3) has span 5, and
    // a remainder of 4 gives 2.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextU64() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace Engine
