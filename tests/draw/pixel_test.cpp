#include "draw/pixel.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace velmaro {
namespace {

struct RoundCase {
    double Value;
    int Expected;
};

class RoundPixelTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundPixelTest, RoundsToNearestWithTiesToEven) {
    EXPECT_EQ(RoundPixel(GetParam().Value), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundPixelTest,
                         testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2},
                                         RoundCase{162.5, 162}, RoundCase{487.5, 488}, RoundCase{-0.5, 0},
                                         RoundCase{-1.5, -2}, RoundCase{14.67, 15}, RoundCase{1e-300, 0},
                                         RoundCase{1e6, 1000000}, RoundCase{-1e6, -1000000}));

class RoundPixelOutOfRangeTest : public testing::TestWithParam<double> {};

TEST_P(RoundPixelOutOfRangeTest, RaisesAnErrorInsteadOfConverting) {
    try {
        RoundPixel(GetParam());
        FAIL() << GetParam();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "vrijednost izvan opsega koji slika može prikazati");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundPixelOutOfRangeTest,
                         testing::Values(std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(), 1e300, -1e300, 3e9,
                                         1000000.6));

}  // namespace
}  // namespace velmaro
