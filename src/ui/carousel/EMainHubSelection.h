#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"

namespace Orvel {

/// A section of the main hub; also the position of its page on the carousel.
enum class EMainHubSelection { Shop = 0, Challenge = 1, Game = 2, Quests = 3, Profile = 4 };

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EMainHubSelection> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EMainHubSelection>, 5> Names{{
        {"Shop", Orvel::EMainHubSelection::Shop},
        {"Challenge", Orvel::EMainHubSelection::Challenge},
        {"Game", Orvel::EMainHubSelection::Game},
        {"Quests", Orvel::EMainHubSelection::Quests},
        {"Profile", Orvel::EMainHubSelection::Profile},
    }};
};
