#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// The states of the main hub's menu state machine; settings, calendar and rate-us have no registered state.
enum class MenuStateId : int {
    Invalid = -1,
    MainMenu = 0,
    SettingsMenu = 1,
    ShopMenu = 2,
    ProfileMenu = 3,
    HighscoresMenu = 4,
    LevelSelectMenu = 5,
    CalendarMenu = 6,
    TimeChallengeSelectMenu = 7,
    ChallengeSelectionMenu = 8,
    TapChallengeSelectMenu = 9,
    RateUsMenu = 10,
    QuestsMenu = 11,
};

constexpr int StateNumber(MenuStateId id) {
    return static_cast<int>(id);
}

/// The value's name ("LevelSelectMenu"), or its number for an id without a name.
std::string MenuStateName(int id);

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::MenuStateId> {
    static constexpr std::array<std::pair<std::string_view, Orvel::MenuStateId>, 13> Names{{
        {"Invalid", Orvel::MenuStateId::Invalid},
        {"MainMenu", Orvel::MenuStateId::MainMenu},
        {"SettingsMenu", Orvel::MenuStateId::SettingsMenu},
        {"ShopMenu", Orvel::MenuStateId::ShopMenu},
        {"ProfileMenu", Orvel::MenuStateId::ProfileMenu},
        {"HighscoresMenu", Orvel::MenuStateId::HighscoresMenu},
        {"LevelSelectMenu", Orvel::MenuStateId::LevelSelectMenu},
        {"CalendarMenu", Orvel::MenuStateId::CalendarMenu},
        {"TimeChallengeSelectMenu", Orvel::MenuStateId::TimeChallengeSelectMenu},
        {"ChallengeSelectionMenu", Orvel::MenuStateId::ChallengeSelectionMenu},
        {"TapChallengeSelectMenu", Orvel::MenuStateId::TapChallengeSelectMenu},
        {"RateUsMenu", Orvel::MenuStateId::RateUsMenu},
        {"QuestsMenu", Orvel::MenuStateId::QuestsMenu},
    }};
};
