/*
 * Pins the number text rules: which decimal and hexadecimal forms ReadInteger accepts and which it
 * refuses, the fixed-width integer and decimal formats, and the channel,count lines of the
 * spectrum export, which must use a point even under a comma locale.
 */
#include "NumberText.h"
#include "CommaLocales.h"

#include <gtest/gtest.h>

using namespace tervalo;

namespace {

struct IntegerCase
{
    const char *Text;
    std::optional<std::int32_t> Value;
};

class ReadIntegerTest : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(ReadIntegerTest, ReadsTheWholeNumberRule)
{
    EXPECT_EQ(ReadInteger(GetParam().Text), GetParam().Value) << "'" << GetParam().Text << "'";
}

const std::nullopt_t No = std::nullopt;

// Decimal takes one sign and leading spaces only. Hex uses $, 0x or x in either case and is read
// as 32 bits, so $FFFFFFFF is -1. Leading zeros may run past eight digits, but nine significant
// digits, a sign, a tab or a trailing space are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadIntegerTest,
    testing::Values(IntegerCase{"42", 42}, IntegerCase{"   42", 42}, IntegerCase{"-7", -7},
                    IntegerCase{"+7", 7}, IntegerCase{"007", 7}, IntegerCase{"$1A", 26},
                    IntegerCase{"0x1A", 26}, IntegerCase{"0X1a", 26}, IntegerCase{"x1A", 26},
                    IntegerCase{"X1A", 26}, IntegerCase{"$FFFFFFFF", -1},
                    IntegerCase{"$000000000010", 16}, IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"-2147483648", -2147483647 - 1}, IntegerCase{"0", 0},
                    IntegerCase{"2147483648", No}, IntegerCase{"-2147483649", No},
                    IntegerCase{"99999999999999999999", No}, IntegerCase{"$123456789", No},
                    IntegerCase{"12a", No}, IntegerCase{"1.5", No}, IntegerCase{"0x", No},
                    IntegerCase{"$", No}, IntegerCase{"", No}, IntegerCase{"   ", No},
                    IntegerCase{"+", No}, IntegerCase{"- 5", No}, IntegerCase{"42 ", No},
                    IntegerCase{"-$1A", No}, IntegerCase{"$1G", No}, IntegerCase{"\t42", No}));

TEST(NumberText, FixedFormats)
{
    EXPECT_EQ(FormatInteger(0, 10), "         0");
    EXPECT_EQ(FormatInteger(5, 10), "         5");
    // A value wider than the field is printed whole, not cut.
    EXPECT_EQ(FormatInteger(12345678901, 10), "12345678901");
    EXPECT_EQ(FormatFixed(8.60216, 10, 3), "     8.602");
    EXPECT_EQ(FormatFixed(11.909090, 10, 3), "    11.909");
    EXPECT_EQ(FormatFixed(-0.25, 10, 3), "    -0.250");
    // Exact binary halves go to the even neighbour, as printf does.
    EXPECT_EQ(FormatFixed(0.125, 0, 2), "0.12");
    EXPECT_EQ(FormatFixed(0.375, 0, 2), "0.38");
}

TEST(NumberText, SpectrumLines)
{
    // The channel is right-aligned in 5 places, then comes a comma, then the count with three
    // decimals right-aligned in 12; a wider count makes the line longer.
    EXPECT_EQ(SpectrumLine(0, 0), "    0,       0.000");
    EXPECT_EQ(SpectrumLine(7, 153), "    7,     153.000");
    EXPECT_EQ(SpectrumLine(4095, 12), " 4095,      12.000");
    EXPECT_EQ(SpectrumLine(5, 123456789), "    5,123456789.000");
    EXPECT_EQ(SpectrumLine(5, 99999999), "    5,99999999.000");
}

TEST(NumberText, WritesAPointInACommaLocale)
{
    const CommaLocales locales;
    // These run while the CommaLocales object is in scope, and the decimal separator must still be
    // a point.
    EXPECT_EQ(SpectrumLine(1234, 56789), " 1234,   56789.000");
    EXPECT_EQ(FormatFixed(8.602, 10, 3), "     8.602");
}

} // namespace
