#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/values/BigInt.h"

namespace Orvel {

/// How large amounts are written: "1.23+E06" or "1.23 M".
enum class EUnitFormat { Exponential = 0, Alphabetical = 1 };

/// Turns an amount of any size into a short text. Digits are cut, never rounded; amounts below a million, zero
/// and negative amounts are written whole.
class UnitFormatter {
public:
    static constexpr std::size_t SUFFIX_COUNT = 108;
    static constexpr std::string_view EXP_FORMAT = "{0}.{1}{2}+E{3:00}";
    static constexpr std::string_view ALPHABET_FORMAT = "{0}{1}{2} {3}";
    /// The power of ten of the first suffix ("M").
    static constexpr int FIRST_SUFFIX_EXPONENT = 6;
    static constexpr int EXPONENT_STEP = 3;

    /// The suffixes: entry k stands for 10 to the power 6 + 3k.
    static const std::array<std::string, SUFFIX_COUNT>& alphabetFormatValues();

    /// "X" (and a logged error) for a style that is neither of the two.
    static std::string GetFormattedAmount(const Engine::BigInt& amount, EUnitFormat format);
    /// The letter style; amounts beyond the last suffix are written in the power-of-ten style.
    static std::string GetFormattedAmount_Alphabetical(const Engine::BigInt& amount);
    static std::string GetFormattedAmount_Exponential(const Engine::BigInt& amount);
};

} // namespace Orvel

template <> struct Engine::EnumNames<Orvel::EUnitFormat> {
    static constexpr std::array<std::pair<std::string_view, Orvel::EUnitFormat>, 2> Names{{
        {"Exponential", Orvel::EUnitFormat::Exponential},
        {"Alphabetical", Orvel::EUnitFormat::Alphabetical},
    }};
};
