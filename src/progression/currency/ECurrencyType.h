/*
 * Gives each kind of currency a fixed number and a text name; a balance is stored under that
 * number and a new inventory counts from 0 through GoldToken, so the numbers must stay put and
 * without gaps, and a new kind also needs its name entry.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/data/Fields.h"

namespace Orvel {

/// The kinds of currency a player holds.
enum class ECurrencyType : std::int32_t {
    Undefined = 0,
    Gold = 1,
    Battery = 2,
    Vellorite = 3,
    BronzeToken = 4,
    SilverToken = 5,
    GoldToken = 6,
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::ECurrencyType> {
    static constexpr std::array<std::pair<std::string_view, Orvel::ECurrencyType>, 7> Names{{
        {"Undefined", Orvel::ECurrencyType::Undefined},
        {"Gold", Orvel::ECurrencyType::Gold},
        {"Battery", Orvel::ECurrencyType::Battery},
        {"Vellorite", Orvel::ECurrencyType::Vellorite},
        {"BronzeToken", Orvel::ECurrencyType::BronzeToken},
        {"SilverToken", Orvel::ECurrencyType::SilverToken},
        {"GoldToken", Orvel::ECurrencyType::GoldToken},
    }};
};
