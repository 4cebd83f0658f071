/*
 * Computes with whole numbers of any size, using plain machine integers while values fit in 64
 * bits and GMP beyond that. An operator tries the inline path first and falls back to GMP when an
 * operand has heap digits or the result would overflow. GMP results pass through Normalize before
 * they are handed out, so a number has exactly one representation. Equality, saturation and the
 * range tests depend on that when they draw conclusions from m_Big being set or not.
 */
#include "engine/values/BigInt.h"

#include <gmp.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <ostream>

#include "platform/log/Log.h"

namespace Engine {

// Normalize asks GMP whether a value fits a long. With a 32-bit long, 2^40 could keep heap digits
// and would then not equal the same value held inline.
static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's long must hold a 64-bit value");
static_assert(sizeof(mp_limb_t) == sizeof(std::uint64_t), "a 64-bit value must fit in one limb");

// Owns one GMP number, initialised by either constructor and cleared once by the destructor.
struct BigIntDigits {
    mpz_t value;

    BigIntDigits() { mpz_init(value); }
    BigIntDigits(const BigIntDigits& other) { mpz_init_set(value, other.value); }
    BigIntDigits& operator=(const BigIntDigits&) = delete;
    ~BigIntDigits() { mpz_clear(value); }
};

/// The arithmetic that needs GMP, kept out of BigInt's header.
struct BigIntMath {
    using Owned = std::unique_ptr<BigIntDigits, BigInt::DigitsDeleter>;

    template <class... Source> static Owned MakeDigits(const Source&... source) {
        return Owned(std::make_unique<BigIntDigits>(source...).release());
    }

    /// A read-only GMP view of any BigInt that allocates nothing for inline values.
    class View {
    public:
        // Borrows the number's digits, so the number must outlive the view and stay unchanged
        // meanwhile.
        explicit View(const BigInt& number) {
            if (number.m_Big) {
                m_Value = number.m_Big->value;
                return;
            }
            // Negating as unsigned is defined even for -2^63, whose magnitude 2^63 does not fit a
            // std::int64_t.
            std::uint64_t magnitude = number.m_Small < 0 ? 0 - static_cast<std::uint64_t>(number.m_Small)
                                                         : static_cast<std::uint64_t>(number.m_Small);
            m_Limb = static_cast<mp_limb_t>(magnitude);
            // GMP keeps the sign in the limb count: zero has size 0, and -5 is the limb 5 with
            // size -1.
            int size = number.m_Small == 0 ? 0 : 1;
            m_Value = mpz_roinit_n(m_Inline, &m_Limb, number.m_Small < 0 ? -size : size);
        }
        // m_Value may point at this object's own m_Inline, which refers to m_Limb; a copy would
        // still point into the original.
        View(const View&) = delete;
        View& operator=(const View&) = delete;

        mpz_srcptr Get() const { return m_Value; }

    private:
        mp_limb_t m_Limb = 0;
        mpz_t m_Inline;
        mpz_srcptr m_Value = nullptr;
    };

    using Operation = void (*)(mpz_ptr, mpz_srcptr, mpz_srcptr);

    // Computes into fresh digits and replaces the target's only afterwards, so both operands may
    // be the same number, as in x *= x.
    static void Apply(BigInt& target, const BigInt& other, Operation operation) {
        auto result = MakeDigits();
        {
            View left(target);
            View right(other);
            operation(result->value, left.Get(), right.Get());
        }
        target.m_Big = std::move(result);
        Normalize(target);
    }

    /// Brings a result that fits in 64 bits back inline.
    static void Normalize(BigInt& number) {
        if (number.m_Big && mpz_fits_slong_p(number.m_Big->value)) {
            number.m_Small = mpz_get_si(number.m_Big->value);
            number.m_Big.reset();
        }
    }

    static BigInt FromDigits(Owned digits) {
        BigInt result;
        result.m_Big = std::move(digits);
        Normalize(result);
        return result;
    }

    static void ReportDivisionByZero(BigInt& target) {
        Log::Error("A big integer was divided by zero; the result is zero");
        target = BigInt();
    }
};

// Lives here because deletion needs the complete BigIntDigits, which the header only declares.
void BigInt::DigitsDeleter::operator()(BigIntDigits* digits) const {
    std::default_delete<BigIntDigits>()(digits);
}

BigInt::BigInt(std::string_view decimal) {
    if (std::optional<BigInt> parsed = TryParse(decimal)) {
        *this = std::move(*parsed);
    } else {
        Log::Error("\"{}\" is not a whole number; zero is used instead", decimal);
    }
}

// The other number must have heap digits, as the callers in the header check. On self-assignment
// they are already in place.
void BigInt::CopyDigits(const BigInt& other) {
    if (this != &other) {
        m_Big = BigIntMath::MakeDigits(*other.m_Big);
    }
}

std::optional<BigInt> BigInt::TryParse(std::string_view text) {
    // Eighteen nines stay below 2^63 (about 9.22 * 10^18), so the digit loop cannot overflow.
    // Nineteen digits may or may not fit: GMP reads them, and FromDigits brings those that fit
    // back inline.
    constexpr std::size_t SAFE_INLINE_DIGITS = 18;
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    // For "000" the search yields npos and the minimum keeps one zero; "007" becomes "7".
    // Stripping before the length test keeps padded small numbers off the GMP path.
    std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    digits.remove_prefix(leadingZeros);
    if (digits.size() <= SAFE_INLINE_DIGITS) {
        std::int64_t value = 0;
        for (char digit : digits) {
            value = value * 10 + (digit - '0');
        }
        return BigInt(negative ? -value : value);
    }
    auto result = BigIntMath::MakeDigits();
    mpz_set_str(result->value, std::string(digits).c_str(), 10);
    if (negative) {
        mpz_neg(result->value, result->value);
    }
    return BigIntMath::FromDigits(std::move(result));
}

BigInt BigInt::Pow10(unsigned exponent) {
    auto result = BigIntMath::MakeDigits();
    mpz_ui_pow_ui(result->value, 10, exponent);
    return BigIntMath::FromDigits(std::move(result));
}

std::string BigInt::ToString() const {
    if (!m_Big) {
        return std::to_string(m_Small);
    }
    // The size leaves out the sign and the terminating null, hence the 2 extra. It can also be one
    // digit too large, so the text is cut at the null afterwards.
    std::string text(mpz_sizeinbase(m_Big->value, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, m_Big->value);
    text.resize(std::strlen(text.c_str()));
    return text;
}

int BigInt::Sign() const {
    if (m_Big) {
        return mpz_sgn(m_Big->value);
    }
    return (m_Small > 0) - (m_Small < 0);
}

bool BigInt::FitsInt32() const {
    return !m_Big && m_Small >= std::numeric_limits<std::int32_t>::min() &&
           m_Small <= std::numeric_limits<std::int32_t>::max();
}

std::int32_t BigInt::ToInt32Saturated() const {
    using Limits = std::numeric_limits<std::int32_t>;
    std::int64_t value = ToInt64Saturated();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::int64_t BigInt::ToInt64Saturated() const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (!m_Big) {
        return m_Small;
    }
    // Heap digits mean the value lies outside the 64-bit range, so the sign alone picks the bound.
    return Sign() > 0 ? Limits::max() : Limits::min();
}

double BigInt::ToDouble() const {
    return m_Big ? mpz_get_d(m_Big->value) : static_cast<double>(m_Small);
}

BigInt BigInt::Sqrt() const {
    if (Sign() < 0) {
        Log::Error("The square root of the negative number {} was asked for; the result is zero", ToString());
        return BigInt();
    }
    auto result = BigIntMath::MakeDigits();
    BigIntMath::View value(*this);
    mpz_sqrt(result->value, value.Get());
    return BigIntMath::FromDigits(std::move(result));
}

BigInt BigInt::Abs() const {
    return Sign() < 0 ? -*this : *this;
}

BigInt BigInt::operator-() const {
    // Negating -2^63 gives 2^63, one past the largest inline value, so that case goes through GMP.
    if (!m_Big && m_Small != std::numeric_limits<std::int64_t>::min()) {
        return BigInt(-m_Small);
    }
    auto result = BigIntMath::MakeDigits();
    BigIntMath::View value(*this);
    mpz_neg(result->value, value.Get());
    return BigIntMath::FromDigits(std::move(result));
}

BigInt& BigInt::operator+=(const BigInt& other) {
    std::int64_t result = 0;
    // The builtin writes to a local, so on overflow m_Small still holds the operand that Apply
    // reads.
    if (!m_Big && !other.m_Big && !__builtin_add_overflow(m_Small, other.m_Small, &result)) {
        m_Small = result;
        return *this;
    }
    BigIntMath::Apply(*this, other, mpz_add);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    std::int64_t result = 0;
    if (!m_Big && !other.m_Big && !__builtin_sub_overflow(m_Small, other.m_Small, &result)) {
        m_Small = result;
        return *this;
    }
    BigIntMath::Apply(*this, other, mpz_sub);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    std::int64_t result = 0;
    if (!m_Big && !other.m_Big && !__builtin_mul_overflow(m_Small, other.m_Small, &result)) {
        m_Small = result;
        return *this;
    }
    BigIntMath::Apply(*this, other, mpz_mul);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    if (other.IsZero()) {
        BigIntMath::ReportDivisionByZero(*this);
        return *this;
    }
    // The one inline quotient that overflows is -2^63 / -1, which is undefined in C++; GMP yields
    // 2^63 instead.
    if (!m_Big && !other.m_Big && !(m_Small == std::numeric_limits<std::int64_t>::min() && other.m_Small == -1)) {
        m_Small /= other.m_Small;
        return *this;
    }
    BigIntMath::Apply(*this, other, mpz_tdiv_q);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
    if (other.IsZero()) {
        BigIntMath::ReportDivisionByZero(*this);
        return *this;
    }
    if (!m_Big && !other.m_Big) {
        // A remainder by -1 is 0 for every dividend, and the shortcut avoids the undefined -2^63 %
        // -1.
        m_Small = other.m_Small == -1 ? 0 : m_Small % other.m_Small;
        return *this;
    }
    BigIntMath::Apply(*this, other, mpz_tdiv_r);
    return *this;
}

bool operator==(const BigInt& a, const BigInt& b) {
    // An inline value and a heap value are never equal, since whatever fits in 64 bits is held
    // inline.
    if (!a.m_Big || !b.m_Big) {
        return !a.m_Big && !b.m_Big && a.m_Small == b.m_Small;
    }
    return mpz_cmp(a.m_Big->value, b.m_Big->value) == 0;
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    if (!a.m_Big && !b.m_Big) {
        return a.m_Small <=> b.m_Small;
    }
    BigIntMath::View left(a);
    BigIntMath::View right(b);
    return mpz_cmp(left.Get(), right.Get()) <=> 0;
}

std::ostream& operator<<(std::ostream& out, const BigInt& value) {
    return out << value.ToString();
}

} // namespace Engine
