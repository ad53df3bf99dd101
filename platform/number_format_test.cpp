/*
 * Checks the number formatting against tables of expected text. StringCase rows go through
 * numberString, and UsingCase rows go through checkUsing to formatUsing, grouped by topic: layout,
 * rounding, overflow and finding the field. Blanks in the expected strings matter, as they are the
 * sign place or the padding of a field.
 */
#include "platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

struct StringCase {
    float value;
    std::string expected;
};

TEST(NumberFormatString, MatchesTheLanguage) {
    // 999999.9375 keeps the digits 9999999 and drops 375, so nothing carries. 12345678 has eight
    // digits, one too many for the whole-number path, and is rounded to 1.234568E+07. 1.2e-6 still
    // fits in fixed form with five zeros and two digits, while 1.5e-7 would need six zeros and two
    // digits.
    const std::vector<StringCase> cases = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {1.0f, " 1"},
        {-12.0f, "-12"},
        {250.0f, " 250"},
        {100.0f, " 100"},
        {-123.25f, "-123.25"},
        {0.5f, " .5"},
        {-0.25f, "-.25"},
        // Binary fractions show only their 7 significant digits.
        {0.1f, " .1"},
        {1.1f, " 1.1"},
        {2.0f / 3.0f, " .6666667"},
        // 1.29999995 in binary: the 7-digit rounding carries through the nines.
        {1.3f, " 1.3"},
        {999999.9375f, " 999999.9"},
        // Largest fixed forms, then the first exponent forms.
        {9999999.0f, " 9999999"},
        {-9999999.0f, "-9999999"},
        {1048576.0f, " 1048576"},
        {-1.0f, "-1"},
        {-1e7f, "-1E+07"},
        {1e7f, " 1E+07"},
        {12345678.0f, " 1.234568E+07"},
        {0.1234567f, " .1234567"},
        {0.01234567f, " 1.234567E-02"},
        {0.001f, " .001"},
        {1e-7f, " .0000001"},
        {1.2e-6f, " .0000012"},
        {1.5e-7f, " 1.5E-07"},
        {1e-8f, " 1E-08"},
        {-1.5e-8f, "-1.5E-08"},
        {3.4e38f, " 3.4E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
        {-std::numeric_limits<float>::infinity(), "-3.402823E+38"},
        {std::numeric_limits<float>::quiet_NaN(), " 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberString(c.value), c.expected) << "value " << c.value;
    }
}

TEST(NumberFormatPrinted, AddsOneTrailingBlank) {
    EXPECT_EQ(numberPrinted(1.0f), " 1 ");
    EXPECT_EQ(numberPrinted(-5.0f), "-5 ");
    EXPECT_EQ(numberPrinted(0.5f), " .5 ");
    EXPECT_EQ(numberPrinted(1e7f), " 1E+07 ");
}

// The value is a double, as formatUsing takes it, so a row with an f suffix passes a float's
// binary value widened.
struct UsingCase {
    const char* pattern;
    double value;
    std::string expected;
};

// Shared by the tests below. EXPECT_EQ does not stop at a failure, so one run reports every wrong
// row with its pattern and value.
void checkUsing(const std::vector<UsingCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(formatUsing(c.pattern, c.value), c.expected)
            << "pattern \"" << c.pattern << "\" value " << c.value;
    }
}

TEST(NumberFormatUsing, JustifiesGroupsAndSigns) {
    // "$###,### " has a field of seven positions between two literals: "1,234" takes five, so two
    // blanks stand after the "$". A minus belongs to the field and therefore comes after the "$"
    // and the blanks.
    checkUsing({
        {"$###,### ", 1234, "$  1,234 "},
        {" ###,### ", 250, "     250 "},
        {"$#,###,###", -1234, "$   -1,234"},
        {"Hands played    #,### ", 7, "Hands played        7 "},
        {"###", 0, "  0"},
        {"###", -12, "-12"},
        {"##.##", 0.5, " 0.50"},
        {"###.#", 0, "  0.0"},
        {"#,###", 999, "  999"},
        {"#,###", 1000, "1,000"},
        {"##,###.##", 12345.678, "12,345.68"},
        // A leading zero gives way to the minus rather than overflow.
        {"#.##", -0.5, "-.50"},
        {".##", 0.5, ".50"},
        {"+###", 5, "  +5"},
        {"+###", -5, "  -5"},
        {"+.##", 0.5, "+.50"},
        {"###-", -5, "  5-"},
        {"###-", 5, "  5 "},
        {"##.##-", -1.5, " 1.50-"},
        // Only 7 significant digits survive.
        {"##########", 123456789, " 123456800"},
    });
}

TEST(NumberFormatUsing, RoundsHalvesAwayFromZeroOnTheDecimalDigits) {
    // 999.5 is cut to "999" with a 5 next, and the carry gives 1000, which fills "#,###" exactly.
    // 9999999.7 already becomes 10000000 when it is reduced to seven digits, before the field is
    // looked at.
    checkUsing({
        {"#", 2.5, "3"},
        {"##", -2.5, "-3"},
        {"##", 2.4999, " 2"},
        {".##", 0.125, ".13"},
        {"##.##", -0.125, "-0.13"},
        // 1.005f is 1.00499999523 in binary, 1.005000 in single precision's digits.
        {"#.##", 1.005f, "1.01"},
        {"#,###", 999.5, "1,000"},
        {"########", 9999999.7, "10000000"},
        // What rounds to zero has no minus.
        {"##", -0.4, " 0"},
        {"+##", -0.4, " +0"},
        {".##", -0.001, ".00"},
        {"##-", -0.4, " 0 "},
    });
}

TEST(NumberFormatUsing, MarksNumbersThatDoNotFit) {
    // The width is checked on the finished text: 99.6 has two integer digits but rounds to 100,
    // too long for "##". Signs count as well, so "12-" overflows the two positions of "#-".
    checkUsing({
        {"###,###", 1234567, "%1,234,567"},
        {"#,###", 12345, "%12,345"},
        {"#,###", -1000, "%-1,000"},
        {"##", -12, "%-12"},
        {"##", 99.6, "%100"},
        {".##", 1.5, "%1.50"},
        {"+#", 12, "%+12"},
        {"#-", -12, "%12-"},
        {"Pot ## now", 123, "Pot %123 now"},
    });
}

TEST(NumberFormatUsing, FindsTheFieldInLiteralText) {
    // In "#, later" the comma belongs to the field, giving it two positions, hence the blank
    // before the 5. In "###." the point has no '#' after it and stays literal. The first '+' of
    // "+- +##" is followed by '-', so the field starts at the second.
    checkUsing({
        {"Bet: $", 5, "Bet: $"},
        {"", 5, ""},
        {"Pot .## ok", 0.5, "Pot .50 ok"},
        {"a+b ##", 7, "a+b  7"},
        {"Total ###.", 12.5, "Total  13."},
        {"$## - end", 3, "$ 3 - end"},
        {"#, later", 5, " 5 later"},
        {"+- +##", 5, "+-  +5"},
        // A second field ends the output.
        {"## and ##", 5, " 5 and "},
        {"## then .#", 5, " 5 then "},
    });
}

}  // namespace
}  // namespace platform
