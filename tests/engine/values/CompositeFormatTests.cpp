/*
 * Checks FormatText, which fills numbered items such as {0:N0} in a pattern from arguments given
 * as a list or directly. Tables of cases run through a loop, and a new log capture for each row
 * ties logged errors to that row's pattern. Good patterns must give the expected text without an
 * error. Broken ones must come back unchanged, with one error that quotes them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/values/CompositeFormat.h"
#include "platform/log/Log.h"

namespace CompositeFormatTests {

using Engine::BigInt;
using Engine::FormatArg;
using Engine::FormatText;

struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(CompositeFormat, FillsItemsByTheirFormats) {
    // Rounding works on the value the double really holds: 1.05 is stored slightly above 1.05 and
    // gives 1.1, while 2.675 is stored below and gives 2.67. A number that rounds to zero loses
    // its sign, so -0.4 gives 0. Widths count characters, not UTF-8 bytes: "ñu" takes three bytes
    // yet gets three spaces to reach five. A text longer than its width is not cut.
    const Case cases[] = {
        {"Level {0} of {1}", {12, 40}, "Level 12 of 40"},
        {"{1}, {0}, {1}", {"a", "b"}, "b, a, b"},
        {"{0} has {1} gold", {std::string("Mirelda"), BigInt::Pow10(21)}, "Mirelda has 1000000000000000000000 gold"},
        {"no items", {}, "no items"},
        {"", {}, ""},
        {"{{0}} and {{{0}}}", {7}, "{0} and {7}"},
        {"}}{{", {}, "}{"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        {"{0}", {std::int64_t{-9'000'000'000}}, "-9000000000"},
        {"{0}%", {99u}, "99%"},
        // Integer rounding, half away from zero, computed from the exact value.
        {"{0:0}", {2.5}, "3"},
        {"{0:0}", {-2.5}, "-3"},
        {"{0:0}", {2.4999}, "2"},
        {"{0:0}", {-0.4}, "0"},
        {"{0:0}", {7}, "7"},
        {"{0:0.0}", {0.25}, "0.3"},
        {"{0:0.0}", {1.05}, "1.1"},
        {"{0:0.0}", {1.005}, "1.0"},
        {"{0:0.00}", {3}, "3.00"},
        {"{0:0.##}", {3.14159}, "3.14"},
        {"{0:0.##}", {3.1}, "3.1"},
        {"{0:0.##}", {3.0}, "3"},
        {"{0:#.0}", {0.5}, ".5"},
        // Zero padding.
        {"{0:00}:{1:00}", {5, 7}, "05:07"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:000}", {4.6}, "005"},
        // Thousands.
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {999}, "999"},
        {"{0:N0}", {-1234.5}, "-1,235"},
        {"{0:N}", {1234.5}, "1,234.50"},
        {"{0:N2}", {BigInt::Pow10(12)}, "1,000,000,000,000.00"},
        {"{0:#,##0}", {1000}, "1,000"},
        {"{0:#,0.0}", {1234567.89}, "1,234,567.9"},
        {"{0:n0}", {BigInt(std::string_view("-12345678901234567890"))}, "-12,345,678,901,234,567,890"},
        {"{0:N0}", {1e21}, "1,000,000,000,000,000,000,000"},
        // Fixed and integer forms.
        {"{0:F2}", {2.675}, "2.67"}, // 2.675 is a little below 2.675 in binary
        {"{0:F1}", {0.05}, "0.1"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:f3}", {1}, "1.000"},
        {"{0:D3}", {7}, "007"},
        {"{0:D}", {-42}, "-42"},
        // Widths.
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,4:0.0}]", {1.25}, "[ 1.3]"},
        {"[{0,3}]", {"ключ"}, "[ключ]"},
        {"[{0,5}]", {"ñu"}, "[   ñu]"},
        // A format given for a text is ignored.
        {"{0:00}", {"ab"}, "ab"},
    };
    for (const Case& c : cases) {
        Log::Capture log;
        EXPECT_EQ(FormatText(c.pattern, c.args), c.expected) << c.pattern;
        EXPECT_EQ(log.Count(Log::Level::Error), 0) << c.pattern << "\n" << log.Text();
    }
}

TEST(CompositeFormat, BrokenPatternsLogOnceAndComeBackAsTheyAre) {
    // The null expected texts are not read, as the loop compares with the pattern itself. Some
    // rows fail through their arguments: {3} points past a list of two, and D2 is refused for 1.5
    // although D3 takes the whole number 7.
    const Case cases[] = {
        {"Level {0", {1}, nullptr}, {"Level {", {1}, nullptr},    {"Level 0}", {1}, nullptr},
        {"{1}", {1}, nullptr},      {"{0} {3}", {1, 2}, nullptr}, {"{}", {1}, nullptr},
        {"{x}", {1}, nullptr},      {"{-1}", {1}, nullptr},       {"{0 }", {1}, nullptr},
        {"{0,}", {1}, nullptr},     {"{0:Q}", {1}, nullptr},      {"{0:X2}", {1}, nullptr},
        {"{0:N100}", {1}, nullptr}, {"{0:0.#0}", {1.5}, nullptr}, {"{0:0,}", {1000}, nullptr},
        {"{0:D2}", {1.5}, nullptr}, {"{0:{0}}", {1}, nullptr},    {"{99999999999999999999}", {1}, nullptr},
        {"{0}", {}, nullptr},
    };
    for (const Case& c : cases) {
        Log::Capture log;
        // One bad item spoils the whole text: in "{0} {3}" the first item could be filled with 1,
        // yet the result must keep both items as written.
        EXPECT_EQ(FormatText(c.pattern, c.args), c.pattern);
        EXPECT_EQ(log.Count(Log::Level::Error), 1) << c.pattern;
        EXPECT_TRUE(log.Contains(c.pattern)) << log.Text();
    }
}

TEST(CompositeFormat, TakesArgumentsDirectly) {
    // Values of different types become format arguments without the caller building a list.
    EXPECT_EQ(FormatText("{0}/{1} {2}", 3, 5.5, std::string_view("stars")), "3/5.5 stars");
    EXPECT_EQ(FormatText("{0:N0} gold", BigInt(12345)), "12,345 gold");
    EXPECT_EQ(FormatText("plain"), "plain");
}

} // namespace CompositeFormatTests
