#include "report/format_fixed.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmaro {
namespace {

struct FormatCase {
    double Value;
    int Decimals;
    const char* Expected;
};

class FormatFixedTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, WritesFixedDecimalsWithComma) {
    EXPECT_EQ(FormatFixed(GetParam().Value, GetParam().Decimals), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    testing::Values(
        // 0,15 lies just below the half in binary: its 18-digit expansion goes on with a 4.
        FormatCase{0.15, 1, "0,1"},
        // 0,25 is exact: the half goes away from zero, not to the even neighbour.
        FormatCase{0.25, 1, "0,3"}, FormatCase{-0.25, 1, "-0,3"}, FormatCase{1000, 0, "1000"},
        FormatCase{1.5, 1, "1,5"}, FormatCase{2.5, 0, "3"},
        // No sign on a value that rounds to zero.
        FormatCase{-0.004, 2, "0,00"}, FormatCase{-0.0, 3, "0,000"},
        // Carries run through every digit.
        FormatCase{9.9996, 3, "10,000"}, FormatCase{999.5, 0, "1000"}, FormatCase{0.0006, 3, "0,001"},
        FormatCase{0.00004, 3, "0,000"}, FormatCase{0, 0, "0"}, FormatCase{0.5, 0, "1"},
        FormatCase{1e9, 3, "1000000000,000"}, FormatCase{99.99, 3, "99,990"}, FormatCase{-1, 0, "-1"},
        FormatCase{3.6553, 3, "3,655"}, FormatCase{1.0 / 3.0, 6, "0,333333"},
        // Never more than 15 significant digits; the rest is padded with zeros.
        FormatCase{123456789012.345678, 6, "123456789012,346000"}, FormatCase{0.1 + 0.2, 6, "0,300000"},
        // From 10^15 on, the general form.
        FormatCase{1e15, 2, "1E15"}, FormatCase{-1.5e20, 2, "-1,5E20"}, FormatCase{1e300, 0, "1E300"},
        FormatCase{999999999999999.0, 0, "999999999999999"}));

TEST(FormatFixed, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-INF");
}

}  // namespace
}  // namespace velmaro
