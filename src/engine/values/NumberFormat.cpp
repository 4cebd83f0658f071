/*
 * Turns a number and a format text into the finished text in three stages. The format is first
 * read into a Layout, the number is then turned into plain strings of digits that already fit that
 * layout, and sign, leading zeros, commas and point are put round them last. FormatNumber runs the
 * stages in that order and gives nothing as soon as the format or the number is refused. Rounding
 * happens only for doubles; whole numbers keep every digit.
 */
#include "engine/values/NumberFormat.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace NumberLayout {

constexpr int DEFAULT_STANDARD_DECIMALS = 2;
constexpr std::size_t MAX_PRECISION_DIGITS = 2;
constexpr int DOUBLE_MANTISSA_BITS = 53;
constexpr std::size_t DIGITS_PER_GROUP = 3;

/// How the digits of a number are to be shown.
struct Layout {
    int minInteger = 1;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouped = false;
    bool integersOnly = false;
};

// Reads a letter with an optional precision, such as "N2" or "D5". The format must not be empty,
// since both substr(1) and front() rely on a first character.
std::optional<Layout> ParseStandard(std::string_view format) {
    std::string_view count = format.substr(1);
    if (count.size() > MAX_PRECISION_DIGITS || count.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // At most two digits get this far, so stoi can neither throw nor overflow. -1 marks a
    // precision left out, which differs from a written 0: "F" shows two decimals and "F0" none.
    int precision = count.empty() ? -1 : std::stoi(std::string(count));
    Layout layout;
    switch (format.front()) {
    case 'N':
    case 'n':
        layout.grouped = true;
        [[fallthrough]];
    case 'F':
    case 'f':
        layout.minFraction = layout.maxFraction = precision < 0 ? DEFAULT_STANDARD_DECIMALS : precision;
        return layout;
    case 'D':
    case 'd':
        // For whole numbers the precision is a least width, not a count of decimals: 42 under "D5"
        // becomes "00042".
        layout.minInteger = precision < 0 ? 1 : precision;
        layout.integersOnly = true;
        return layout;
    default:
        return std::nullopt;
    }
}

// Reads a pattern of placeholders, where "0" is a digit always shown and "#" one shown only when
// needed. "#,##0.00" gives minInteger 1, grouping, and both fraction limits 2.
std::optional<Layout> ParseCustom(std::string_view format) {
    std::size_t point = format.find('.');
    std::string_view integer = format.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : format.substr(point + 1);
    // A second point lands in the fraction and is refused there. "#0" is refused in the fraction
    // because the layout holds only two counts, so the required places must come before the
    // optional ones.
    if (integer.find_first_not_of("0#,") != std::string_view::npos || integer.ends_with(',') ||
        fraction.find_first_not_of("0#") != std::string_view::npos || fraction.find("#0") != std::string_view::npos ||
        format.find_first_of("0#") == std::string_view::npos) {
        return std::nullopt;
    }
    Layout layout;
    layout.minInteger = static_cast<int>(std::count(integer.begin(), integer.end(), '0'));
    // One comma anywhere before the last place turns grouping on; its position does not matter, as
    // groups are three digits wide in any case.
    layout.grouped = integer.find(',') != std::string_view::npos;
    layout.minFraction = static_cast<int>(std::count(fraction.begin(), fraction.end(), '0'));
    layout.maxFraction = static_cast<int>(fraction.size());
    return layout;
}

/// A GMP integer that cleans up after itself.
struct Integer {
    mpz_t value;
    Integer() { mpz_init(value); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
    ~Integer() { mpz_clear(value); }
};

/// The digits of a non-negative finite number times 10^decimals, rounded half away from zero, computed exactly
/// from the binary value so that ties such as 2.5 round the same way every time.
std::string ScaledDigits(double magnitude, int decimals) {
    int exponent = 0;
    double mantissa = std::frexp(magnitude, &exponent);
    // A double carries 53 significant bits, so this product is a whole number and the cast drops
    // nothing. The value is now exactly whole * 2^shift.
    auto whole = static_cast<unsigned long>(std::ldexp(mantissa, DOUBLE_MANTISSA_BITS));
    int shift = exponent - DOUBLE_MANTISSA_BITS;
    Integer scaled;
    Integer power;
    mpz_ui_pow_ui(power.value, 10, static_cast<unsigned long>(decimals));
    mpz_mul_ui(scaled.value, power.value, whole);
    if (shift >= 0) {
        mpz_mul_2exp(scaled.value, scaled.value, static_cast<mp_bitcnt_t>(shift));
    } else {
        auto bits = static_cast<mp_bitcnt_t>(-shift);
        // The highest bit about to be cut off is worth one half, so it alone decides the rounding,
        // and it must be read before the division discards it. For 2.5 with no decimals the
        // quotient is 2, the bit is set and the result is 3. 2.675 with two decimals gives 267, as
        // its binary value lies just under the tie.
        bool roundUp = mpz_tstbit(scaled.value, bits - 1) != 0;
        mpz_fdiv_q_2exp(scaled.value, scaled.value, bits);
        if (roundUp) {
            mpz_add_ui(scaled.value, scaled.value, 1);
        }
    }
    // The two extra places are for a sign and the closing null that mpz_get_str may write. The
    // size can also be one digit too high, hence the trim to the real length below.
    std::string digits(mpz_sizeinbase(scaled.value, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, scaled.value);
    digits.resize(std::char_traits<char>::length(digits.c_str()));
    return digits;
}

struct Digits {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

// Splits a number into sign, integer digits and a fraction whose length lies between the layout's
// limits. A double is refused when the layout is for integers only, as is a value that holds no
// number.
std::optional<Digits> DigitsOf(const FormatArg::Value& number, const Layout& layout) {
    Digits digits;
    if (const auto* small = std::get_if<std::int64_t>(&number)) {
        digits.negative = *small < 0;
        // Negating in unsigned arithmetic gives the lowest 64-bit value a magnitude too, which a
        // signed negation could not hold.
        std::uint64_t magnitude = digits.negative ? 0 - static_cast<std::uint64_t>(*small) : *small;
        digits.integer = std::to_string(magnitude);
    } else if (const auto* big = std::get_if<BigInt>(&number)) {
        digits.negative = big->Sign() < 0;
        digits.integer = big->Abs().ToString();
    } else if (const auto* real = std::get_if<double>(&number)) {
        if (layout.integersOnly) {
            return std::nullopt;
        }
        digits.negative = std::signbit(*real);
        std::string scaled = ScaledDigits(std::fabs(*real), layout.maxFraction);
        auto decimals = static_cast<std::size_t>(layout.maxFraction);
        // Zeros are put in front until one integer digit is left over: 0.05 with two decimals
        // arrives as "5", becomes "005" and splits into "0" and "05".
        if (scaled.size() <= decimals) {
            scaled.insert(0, decimals + 1 - scaled.size(), '0');
        }
        digits.integer = scaled.substr(0, scaled.size() - decimals);
        digits.fraction = scaled.substr(scaled.size() - decimals);
    } else {
        return std::nullopt;
    }
    // Drops optional trailing zeros: 1.5 under "0.0##" goes from "500" to "5". The resize after it
    // matters for whole numbers, whose fraction is still empty: 5 under "F2" gets "00".
    while (digits.fraction.size() > static_cast<std::size_t>(layout.minFraction) && digits.fraction.ends_with('0')) {
        digits.fraction.pop_back();
    }
    digits.fraction.resize(std::max(digits.fraction.size(), static_cast<std::size_t>(layout.minFraction)), '0');
    return digits;
}

std::string Arrange(const Digits& digits, const Layout& layout) {
    // Leading zeros go first, so that minInteger alone decides how many are shown: 0.5 under
    // "#.##" reads ".5".
    std::size_t significant = digits.integer.find_first_not_of('0');
    std::string integer = significant == std::string::npos ? "" : digits.integer.substr(significant);
    // Judged on the rounded digits, so that -0.004 under "F2" reads "0.00" and not "-0.00".
    bool zero = integer.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;
    if (integer.size() < static_cast<std::size_t>(layout.minInteger)) {
        integer.insert(0, static_cast<std::size_t>(layout.minInteger) - integer.size(), '0');
    }
    if (layout.grouped) {
        // Works from the right, so an inserted comma never shifts a place still to be visited:
        // "1234567" becomes "1234,567", then "1,234,567". Padding zeros are already in and are
        // grouped as well.
        for (std::size_t at = integer.size(); at > DIGITS_PER_GROUP; at -= DIGITS_PER_GROUP) {
            integer.insert(at - DIGITS_PER_GROUP, 1, ',');
        }
    }
    std::string text = digits.negative && !zero ? "-" : "";
    text += integer;
    if (!digits.fraction.empty()) {
        text += '.';
        text += digits.fraction;
    }
    return text;
}

} // namespace NumberLayout

std::optional<std::string> FormatNumber(const FormatArg::Value& number, std::string_view format) {
    using namespace NumberLayout;
    if (format.empty()) {
        return std::nullopt;
    }
    // Must come before the digits are taken, which needs a finite value. The format is not looked
    // at yet, so any format that is not empty gives these words.
    if (const auto* real = std::get_if<double>(&number); real && !std::isfinite(*real)) {
        return std::isnan(*real) ? "NaN" : (*real < 0 ? "-Infinity" : "Infinity");
    }
    bool standard = std::isalpha(static_cast<unsigned char>(format.front())) != 0;
    std::optional<Layout> layout = standard ? ParseStandard(format) : ParseCustom(format);
    if (!layout) {
        return std::nullopt;
    }
    std::optional<Digits> digits = DigitsOf(number, *layout);
    if (!digits) {
        return std::nullopt;
    }
    return Arrange(*digits, *layout);
}

} // namespace Engine
