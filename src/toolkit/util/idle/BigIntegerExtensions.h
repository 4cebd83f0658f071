#pragma once

#include <stdexcept>

namespace Orvel::BigIntegerExtensions {

/// Raised for the square root of a negative value.
class ArithmeticError : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

/// Whether `root` is the integer square root of `n`: root squared at most n, (root + 1) squared above it.
template <class Integer> bool IsSqrt(const Integer& n, const Integer& root) {
    const Integer next = root + Integer(1);
    return root * root <= n && next * next > n;
}

/// The integer square root of any integer type with the arithmetic operators (the game's big integer among them),
/// by Newton steps from 2 to the power of half the rounded-up binary logarithm.
template <class Integer> Integer Sqrt(const Integer& n) {
    const Integer zero(0);
    const Integer two(2);
    if (n == zero) {
        return zero;
    }
    if (n < zero) {
        throw ArithmeticError("NaN");
    }
    int bits = 0;
    Integer highest(1);
    for (Integer rest = n; rest > zero; rest = rest / two) {
        ++bits;
    }
    for (int i = 1; i < bits; ++i) {
        highest = highest * two;
    }
    const int ceilLog2 = highest == n ? bits - 1 : bits;
    Integer root(1);
    for (int i = 0; i < ceilLog2 / 2; ++i) {
        root = root * two;
    }
    while (!IsSqrt(n, root)) {
        root = (root + n / root) / two;
    }
    return root;
}

} // namespace Orvel::BigIntegerExtensions
