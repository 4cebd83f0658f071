#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The digits of a BigInt too large for 64 bits; defined where the arithmetic is.
struct BigIntDigits;

/// An integer of any size, for amounts that outgrow 64 bits. Values that fit in 64 bits are held inline and
/// computed without allocating; only larger ones carry heap digits. Division truncates towards zero, as in C++.
class BigInt {
public:
    BigInt() = default;
    BigInt(std::int64_t value) : m_Small(value) {}
    /// Decimal text with an optional sign; text that is no number logs an error and gives zero.
    explicit BigInt(std::string_view decimal);
    BigInt(const BigInt& other) : m_Small(other.m_Small) {
        if (other.m_Big) {
            CopyDigits(other);
        }
    }
    BigInt(BigInt&& other) noexcept : m_Small(other.m_Small), m_Big(std::move(other.m_Big)) { other.m_Small = 0; }
    BigInt& operator=(const BigInt& other) {
        if (other.m_Big) {
            CopyDigits(other);
        } else {
            m_Big.reset();
        }
        m_Small = other.m_Small;
        return *this;
    }
    BigInt& operator=(BigInt&& other) noexcept {
        if (this != &other) {
            m_Small = other.m_Small;
            m_Big = std::move(other.m_Big);
            other.m_Small = 0;
        }
        return *this;
    }
    ~BigInt() = default;

    /// Decimal text: an optional + or -, then one or more digits, and nothing else.
    static std::optional<BigInt> TryParse(std::string_view text);
    static BigInt Pow10(unsigned exponent);

    std::string ToString() const;
    int Sign() const;
    bool IsZero() const { return !m_Big && m_Small == 0; }
    bool FitsInt32() const;
    bool FitsInt64() const { return !m_Big; }
    /// Narrowing clamps to the target's range; it never wraps.
    std::int32_t ToInt32Saturated() const;
    std::int64_t ToInt64Saturated() const;
    double ToDouble() const;
    /// The largest integer whose square is at most this; a negative value logs an error and gives zero.
    BigInt Sqrt() const;
    BigInt Abs() const;

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    /// Dividing by zero logs an error and gives zero.
    BigInt& operator/=(const BigInt& other);
    BigInt& operator%=(const BigInt& other);

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }
    friend bool operator==(const BigInt& a, const BigInt& b);
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);

private:
    friend struct BigIntMath;

    void CopyDigits(const BigInt& other);

    // Holds the value whenever it fits in 64 bits; m_Big is set exactly when it does not.
    std::int64_t m_Small = 0;
    struct DigitsDeleter {
        void operator()(BigIntDigits* digits) const;
    };
    std::unique_ptr<BigIntDigits, DigitsDeleter> m_Big;
};

std::ostream& operator<<(std::ostream& out, const BigInt& value);

} // namespace Engine
