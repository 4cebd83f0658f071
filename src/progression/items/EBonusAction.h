#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// The bonus actions an item may hold; none is in play.
enum class EBonusAction : std::int32_t { None = 0, ActionA = 1, ActionB = 2, ActionC = 3 };

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EBonusAction> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EBonusAction>, 4> Names{{
        {"None", Orvel::EBonusAction::None},
        {"ActionA", Orvel::EBonusAction::ActionA},
        {"ActionB", Orvel::EBonusAction::ActionB},
        {"ActionC", Orvel::EBonusAction::ActionC},
    }};
};
