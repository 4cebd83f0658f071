/*
 * Defines the kinds of quest task with fixed numbers and gives each its text name for
 * Engine::EnumNames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// The kinds of quest task.
enum class ETaskType : std::int32_t {
    None = 0,
    CollectCurrency = 1,
    PlayerStatistics = 2,
    PlayFewLevelsOnGameMode = 3,
    GameplayTask = 4,
};

} // namespace Orvel

// A new kind needs an entry here as well, with the array size raised from 5; more entries than
// that do not compile.
template <> struct Engine::EnumNames<Orvel::ETaskType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::ETaskType>, 5> Names{{
        {"None", Orvel::ETaskType::None},
        {"CollectCurrency", Orvel::ETaskType::CollectCurrency},
        {"PlayerStatistics", Orvel::ETaskType::PlayerStatistics},
        {"PlayFewLevelsOnGameMode", Orvel::ETaskType::PlayFewLevelsOnGameMode},
        {"GameplayTask", Orvel::ETaskType::GameplayTask},
    }};
};
