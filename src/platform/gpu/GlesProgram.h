#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gpu/GpuTypes.h"

namespace Platform {

/// A linked GLSL ES program with the locations that every draw sets.
struct GlesProgram {
    std::uint32_t name = 0;
    int transform = -1;
    std::unordered_map<std::string, int> uniforms;

    /// Compiles and links `source` with the shared attribute layout; logs and returns an empty program on failure.
    static GlesProgram Build(const ShaderSource& source);
    /// The uniform's location, looked up once.
    int Location(std::string_view uniform);
    void Destroy();
};

/// The built-in sources: the vertex stage every program shares, and the sprite and mask-writing fragments.
namespace GlesSources {
extern const char* const VERTEX;
extern const char* const SPRITE_FRAGMENT;
extern const char* const MASK_FRAGMENT;
} // namespace GlesSources

} // namespace Platform
