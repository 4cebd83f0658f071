/*
 * Pins down the behaviour of BigInt, above all around the limits of 64-bit integers, where a plain
 * integer would overflow. Most tests run a table of cases and compare results as decimal text or
 * against small integers. Invalid operations are expected to give zero and log an error, which a
 * log capture counts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/values/BigInt.h"
#include "platform/log/Log.h"

namespace BigIntTests {

using Engine::BigInt;

constexpr std::int64_t I64_MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t I64_MIN = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t I32_MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t I32_MIN = std::numeric_limits<std::int32_t>::min();

// Text that is no number gives zero and a logged error, so a mistyped literal in a table turns
// into 0.
BigInt Big(const char* text) {
    return BigInt(std::string_view(text));
}

TEST(BigInt, ArithmeticAcrossTheSixtyFourBitEdge) {
    struct Case {
        BigInt a;
        char op;
        BigInt b;
        const char* expected;
    };
    // Division rounds towards zero and the remainder takes the sign of the dividend: -7 / 2 is -3
    // and -7 % 3 is -1. I64_MIN / -1 is here because its result, 2^63, is one more than 64 bits
    // can hold. The last case takes 2^64 - 1 from 2^64, so two large values must shrink to a small
    // one.
    const Case cases[] = {
        {2, '+', 3, "5"},
        {I64_MAX, '+', 1, "9223372036854775808"},
        {I64_MIN, '-', 1, "-9223372036854775809"},
        {Big("9223372036854775808"), '-', 1, "9223372036854775807"},
        {I64_MAX, '*', I64_MAX, "85070591730234615847396907784232501249"},
        {Big("-123456789012345678901234567890"), '*', -3, "370370367037037036703703703670"},
        {I64_MIN, '/', -1, "9223372036854775808"},
        {-7, '/', 2, "-3"},
        {Big("100000000000000000000"), '/', Big("-30000000000000000000"), "-3"},
        {I64_MIN, '%', -1, "0"},
        {-7, '%', 3, "-1"},
        {Big("100000000000000000007"), '%', 10, "7"},
        {Big("18446744073709551616"), '-', Big("18446744073709551615"), "1"},
    };
    for (const Case& c : cases) {
        BigInt result;
        switch (c.op) {
        case '+':
            result = c.a + c.b;
            break;
        case '-':
            result = c.a - c.b;
            break;
        case '*':
            result = c.a * c.b;
            break;
        case '/':
            result = c.a / c.b;
            break;
        // Stands for '%', the one operator left in the table.
        default:
            result = c.a % c.b;
            break;
        }
        EXPECT_EQ(result.ToString(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
        // A result that fits in 64 bits must compare equal to the same value made small.
        if (result.FitsInt64()) {
            EXPECT_EQ(result, BigInt(result.ToInt64Saturated()));
        }
    }
}

TEST(BigInt, DivisionByZeroIsReported) {
    Log::Capture log;
    BigInt gold = Big("123456789012345678901234567890");
    gold /= 0;
    EXPECT_TRUE(gold.IsZero());
    EXPECT_TRUE((BigInt(5) % 0).IsZero());
    // One error for the division and one for the remainder.
    EXPECT_EQ(log.Count(Log::Level::Error), 2);
}

TEST(BigInt, NarrowingSaturatesInsteadOfWrapping) {
    struct Case {
        BigInt value;
        bool fits32;
        std::int32_t as32;
        std::int64_t as64;
    };
    // Each limit is paired with its neighbour just outside. 4294967296 is 2^32, whose low 32 bits
    // are all zero: cutting it off would give 0, while saturating gives I32_MAX.
    const Case cases[] = {
        {0, true, 0, 0},
        {I32_MAX, true, I32_MAX, I32_MAX},
        {std::int64_t{I32_MAX} + 1, false, I32_MAX, std::int64_t{I32_MAX} + 1},
        {I32_MIN, true, I32_MIN, I32_MIN},
        {std::int64_t{I32_MIN} - 1, false, I32_MIN, std::int64_t{I32_MIN} - 1},
        {Big("4294967296"), false, I32_MAX, 4294967296},
        {Big("1000000000000000000000000"), false, I32_MAX, I64_MAX},
        {Big("-1000000000000000000000000"), false, I32_MIN, I64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.FitsInt32(), c.fits32) << c.value;
        EXPECT_EQ(c.value.ToInt32Saturated(), c.as32) << c.value;
        EXPECT_EQ(c.value.ToInt64Saturated(), c.as64) << c.value;
    }
}

TEST(BigInt, ParsesOnlyWholeNumbers) {
    struct Case {
        const char* text;
        const char* expected; // nullptr when the text is no number
    };
    // Signs and leading zeros are accepted but do not survive printing, so "-0" comes back as "0"
    // and "000123" as "123". Spaces, fractions, exponents and a sign without digits are refused.
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+42", "42"},
        {"000123", "123"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"99999999999999999999999999", "99999999999999999999999999"},
        {"-00000000000000000000000000001", "-1"},
        {"", nullptr},
        {"-", nullptr},
        {"12a", nullptr},
        {" 12", nullptr},
        {"1.5", nullptr},
        {"1e5", nullptr},
        {"--1", nullptr},
    };
    for (const Case& c : cases) {
        std::optional<BigInt> parsed = BigInt::TryParse(c.text);
        // TryParse reports bad text through an empty optional, unlike the constructor checked
        // below, which returns zero and logs.
        ASSERT_EQ(parsed.has_value(), c.expected != nullptr) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), c.expected) << c.text;
        }
    }
    // Begins after the table, so the single error counted comes from the constructor alone.
    Log::Capture log;
    EXPECT_TRUE(Big("not a number").IsZero());
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

TEST(BigInt, OrderSignAndConversions) {
    // Sorted upwards without duplicates, so comparing two positions tells how their values must
    // compare. The outer entries lie beyond 64 bits, which mixes large and small values in the
    // comparisons.
    const BigInt ordered[] = {Big("-100000000000000000000"), I64_MIN, -1, 0, 1, I64_MAX, Big("100000000000000000000")};
    for (std::size_t i = 0; i < std::size(ordered); ++i) {
        for (std::size_t j = 0; j < std::size(ordered); ++j) {
            EXPECT_EQ(ordered[i] < ordered[j], i < j) << ordered[i] << " < " << ordered[j];
            EXPECT_EQ(ordered[i] == ordered[j], i == j) << ordered[i] << " == " << ordered[j];
        }
        // Positions 0 to 2 are negative, 3 is zero and the rest are positive.
        EXPECT_EQ(ordered[i].Sign(), i < 3 ? -1 : (i == 3 ? 0 : 1));
        EXPECT_EQ(-(-ordered[i]), ordered[i]);
    }
    // The negative of I64_MIN does not fit in 64 bits, so both negation and Abs must widen the
    // value.
    EXPECT_EQ((-BigInt(I64_MIN)).ToString(), "9223372036854775808");
    EXPECT_EQ(BigInt(I64_MIN).Abs().ToString(), "9223372036854775808");
    EXPECT_DOUBLE_EQ(Big("100000000000000000000").ToDouble(), 1e20);
    EXPECT_DOUBLE_EQ(BigInt(-3).ToDouble(), -3.0);
    EXPECT_EQ(BigInt(3) < 5, true);
    EXPECT_EQ(7 > BigInt(5), true);
}

TEST(BigInt, PowersOfTenAndSquareRoots) {
    EXPECT_EQ(BigInt::Pow10(0), 1);
    EXPECT_EQ(BigInt::Pow10(18), 1'000'000'000'000'000'000);
    EXPECT_EQ(BigInt::Pow10(30).ToString(), "1" + std::string(30, '0'));

    struct Case {
        BigInt value;
        BigInt root;
    };
    // Roots are rounded down: 15 gives 3. One below 10^40 must give 10^20 - 1, which a root taken
    // in floating point would miss, as a double cannot tell the two values apart.
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {15, 3},
        {16, 4},
        {I64_MAX, 3037000499},
        {BigInt::Pow10(40), BigInt::Pow10(20)},
        {BigInt::Pow10(40) - 1, BigInt::Pow10(20) - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Sqrt(), c.root) << c.value;
    }
    Log::Capture log;
    // A negative value has no real root; it gives zero and one error.
    EXPECT_EQ(BigInt(-4).Sqrt(), 0);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

TEST(BigInt, CopiesAreIndependentAndMovesLeaveZero) {
    // 10^25 is beyond 64 bits, so the copies and moves here are of large values.
    BigInt original = BigInt::Pow10(25);
    BigInt copy = original;
    copy += 1;
    EXPECT_EQ(original, BigInt::Pow10(25));
    EXPECT_EQ(copy - original, 1);

    BigInt moved = std::move(copy);
    EXPECT_EQ(moved, BigInt::Pow10(25) + 1);
    EXPECT_TRUE(copy.IsZero()); // NOLINT(bugprone-use-after-move): a moved-from value reads as zero
    copy = moved;
    // Gives one value new contents to show that the other, assigned from it just before, does not
    // change with it.
    moved = BigInt(7);
    EXPECT_EQ(copy, BigInt::Pow10(25) + 1);

    BigInt self = BigInt::Pow10(30);
    // The operand is also the destination, so the result must not overwrite digits that are still
    // to be read.
    self *= self;
    EXPECT_EQ(self, BigInt::Pow10(60));
    self -= self;
    EXPECT_TRUE(self.IsZero());
}

} // namespace BigIntTests
