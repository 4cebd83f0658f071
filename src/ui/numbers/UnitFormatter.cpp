/*
 * Shortens large amounts by slicing their decimal text instead of dividing, which is why digits
 * are cut and size is no obstacle. Both styles start from the same helper, which yields the digits
 * with their power of ten, or nothing when the amount is to be written whole. The letter style
 * turns to the exponential one when its suffix table runs out.
 */
#include "ui/numbers/UnitFormatter.h"

#include "engine/values/CompositeFormat.h"
#include "platform/log/Log.h"

namespace Orvel {
namespace UnitFormatterDetail {

constexpr std::array<std::string_view, 4> NAMED_SUFFIXES{"M", "B", "T", "Q"};
constexpr int LETTERS = 26;
constexpr int FRACTION_DIGITS = 2;
constexpr int LONGEST_REPEAT = 5;

/// The amount's decimal digits and the power of ten of the first, when it is to be shortened at all.
struct Digits {
    std::string text;
    int exponent = 0;
};

// The exponent is the digit count less one: 1234567 has seven digits and gives 6, the smallest
// that is shortened. Turning away negative amounts first keeps a minus sign from being counted as
// a digit.
std::optional<Digits> ShortenedDigits(const Engine::BigInt& amount) {
    if (amount.Sign() <= 0) {
        return std::nullopt;
    }
    Digits digits{amount.ToString(), 0};
    digits.exponent = static_cast<int>(digits.text.size()) - 1;
    if (digits.exponent < UnitFormatter::FIRST_SUFFIX_EXPONENT) {
        return std::nullopt;
    }
    return digits;
}

// 1234567 becomes "1.23+E06". Digits from ShortenedDigits number at least seven, so the three
// slices always exist.
std::string Exponential(const Digits& digits) {
    return Engine::FormatText(UnitFormatter::EXP_FORMAT, digits.text.substr(0, 1), digits.text.substr(1, 1),
                              digits.text.substr(2, 1), digits.exponent);
}

} // namespace UnitFormatterDetail

// Built once, on the first call: four named suffixes, then AA to ZZ, AAA to ZZZ and so on up to
// five letters. That makes 4 + 4 * 26 = 108 entries, which must match SUFFIX_COUNT because the
// loops fill the table without a bounds check.
const std::array<std::string, UnitFormatter::SUFFIX_COUNT>& UnitFormatter::alphabetFormatValues() {
    static const std::array<std::string, SUFFIX_COUNT> values = [] {
        std::array<std::string, SUFFIX_COUNT> table;
        std::size_t next = 0;
        for (std::string_view named : UnitFormatterDetail::NAMED_SUFFIXES) {
            table[next++] = std::string(named);
        }
        for (int repeat = 2; repeat <= UnitFormatterDetail::LONGEST_REPEAT; ++repeat) {
            for (int letter = 0; letter < UnitFormatterDetail::LETTERS; ++letter) {
                table[next++] = std::string(static_cast<std::size_t>(repeat), static_cast<char>('A' + letter));
            }
        }
        return table;
    }();
    return values;
}

std::string UnitFormatter::GetFormattedAmount(const Engine::BigInt& amount, EUnitFormat format) {
    switch (format) {
    case EUnitFormat::Alphabetical:
        return GetFormattedAmount_Alphabetical(amount);
    case EUnitFormat::Exponential:
        return GetFormattedAmount_Exponential(amount);
    }
    // Reached by a value outside the enum, such as one cast from an integer, since both named
    // styles return above.
    Log::Error("Undefined formatting type ");
    return "X";
}

std::string UnitFormatter::GetFormattedAmount_Alphabetical(const Engine::BigInt& amount) {
    const auto digits = UnitFormatterDetail::ShortenedDigits(amount);
    if (!digits) {
        return amount.ToString();
    }
    // A suffix spans three powers of ten: exponents 6 to 8 give index 0 and 9 to 11 give 1. The
    // last index, 107, covers 327 to 329, so 330 and up are written exponentially.
    const auto suffix = static_cast<std::size_t>((digits->exponent - FIRST_SUFFIX_EXPONENT) / EXPONENT_STEP);
    if (suffix >= SUFFIX_COUNT) {
        return UnitFormatterDetail::Exponential(*digits);
    }
    // One to three digits stand before the point: 12345678 has exponent 7, so two digits lead and
    // the text is "12.34 M".
    const auto lead = static_cast<std::size_t>(digits->exponent % EXPONENT_STEP + 1);
    return Engine::FormatText(ALPHABET_FORMAT, digits->text.substr(0, lead), ".",
                              digits->text.substr(lead, UnitFormatterDetail::FRACTION_DIGITS),
                              alphabetFormatValues()[suffix]);
}

std::string UnitFormatter::GetFormattedAmount_Exponential(const Engine::BigInt& amount) {
    const auto digits = UnitFormatterDetail::ShortenedDigits(amount);
    return digits ? UnitFormatterDetail::Exponential(*digits) : amount.ToString();
}

} // namespace Orvel
