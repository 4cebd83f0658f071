#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// The kinds of charge: a hint, or skipping a level.
enum class ETipType : std::int32_t { None = 0, Hint = 1, SkipLevel = 2 };

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::ETipType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::ETipType>, 3> Names{{
        {"None", Orvel::ETipType::None},
        {"Hint", Orvel::ETipType::Hint},
        {"SkipLevel", Orvel::ETipType::SkipLevel},
    }};
};
