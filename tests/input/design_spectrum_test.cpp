#include "input/design_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmaro {
namespace {

struct SoilCase {
    int Index;
    TSoilParameters Expected;
};

class SoilParametersTest : public testing::TestWithParam<SoilCase> {};

TEST_P(SoilParametersTest, GivesTheRowOfTheGroundType) {
    const TSoilParameters p = SoilParameters(GetParam().Index);
    const TSoilParameters& e = GetParam().Expected;
    EXPECT_EQ(p.S, e.S);
    EXPECT_EQ(p.TB, e.TB);
    EXPECT_EQ(p.TC, e.TC);
    EXPECT_EQ(p.TD, e.TD);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SoilParametersTest,
    testing::Values(SoilCase{0, {1.0, 0.15, 0.4, 2.0}}, SoilCase{1, {1.2, 0.15, 0.5, 2.0}},
                    SoilCase{2, {1.15, 0.20, 0.6, 2.0}}, SoilCase{3, {1.35, 0.20, 0.8, 2.0}},
                    SoilCase{4, {1.4, 0.15, 0.5, 2.0}},
                    // an index outside 0..4 stands for ground type A
                    SoilCase{-1, {1.0, 0.15, 0.4, 2.0}}, SoilCase{5, {1.0, 0.15, 0.4, 2.0}}));

struct OrdinateCase {
    const char* Name;
    double T;
    double ag;
    int Soil;
    double q;
    double Sd;
    TSpectrumBranch Branch;
};

void PrintTo(const OrdinateCase& c, std::ostream* os) {
    *os << c.Name;
}

class DesignSpectrumTest : public testing::TestWithParam<OrdinateCase> {};

TEST_P(DesignSpectrumTest, Ordinate) {
    const OrdinateCase& c = GetParam();
    const TSoilParameters p = SoilParameters(c.Soil);
    EXPECT_NEAR(DesignSpectrum(c.T, c.ag, p.S, p.TB, p.TC, p.TD, c.q), c.Sd, 1e-15) << c.Name;
    EXPECT_EQ(SpectrumBranch(c.T, p.TB, p.TC, p.TD), c.Branch) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignSpectrumTest,
    testing::Values(
        OrdinateCase{"T = 0 gives two thirds of a_g S whatever q", 0, 0.25, 1, 1.5, 0.2, sbRising},
        OrdinateCase{"T = 0 with q = 5", 0, 0.25, 1, 5.0, 0.2, sbRising},
        OrdinateCase{"T_B itself is on the rising branch, at the plateau value", 0.15, 0.25, 1, 1.5, 0.5,
                     sbRising},
        OrdinateCase{"plateau", 0.3, 0.25, 1, 1.5, 0.5, sbPlateau},
        OrdinateCase{"T_C itself is on the plateau", 0.5, 0.25, 1, 1.5, 0.5, sbPlateau},
        OrdinateCase{"T = 1,0 s", 1.0, 0.25, 1, 1.5, 0.25, sbDescending},
        OrdinateCase{"T_D itself is on the third branch", 2.0, 0.25, 1, 1.5, 0.125, sbDescending},
        OrdinateCase{"T = 3,0 s: one eighteenth of g, above the bound", 3.0, 0.25, 1, 1.5, 1.0 / 18,
                     sbLongPeriod},
        OrdinateCase{"T = 4,0 s: one thirty-second is below the bound 0,2 a_g", 4.0, 0.25, 1, 1.5, 0.05,
                     sbLongPeriod},
        OrdinateCase{"q = 5, ground A: plateau 0,1 g above 0,2 a_g", 0.3, 0.2, 0, 5.0, 0.1, sbPlateau},
        OrdinateCase{"q = 5, ground A: T = 0 above the plateau", 0, 0.2, 0, 5.0, 0.2 * 2 / 3, sbRising},
        OrdinateCase{"q = 5, ground A: falling towards T_B", 0.075, 0.2, 0, 5.0, (0.2 * 2 / 3 + 0.1) / 2,
                     sbRising},
        OrdinateCase{"q = 5, ground A: the third branch bounded by 0,2 a_g", 1.5, 0.2, 0, 5.0, 0.04,
                     sbDescending}));

// The curve has no step at a corner period: the ordinate just above it matches the one at it.
TEST(DesignSpectrum, IsContinuousAtTheCornerPeriods) {
    for (int soil = 0; soil < 5; ++soil) {
        const TSoilParameters p = SoilParameters(soil);
        for (const double q : {1.5, 3.0, 5.0}) {
            for (const double corner : {p.TB, p.TC, p.TD}) {
                const double at = DesignSpectrum(corner, 0.25, p.S, p.TB, p.TC, p.TD, q);
                const double above =
                    DesignSpectrum(std::nextafter(corner, 10.0), 0.25, p.S, p.TB, p.TC, p.TD, q);
                EXPECT_NEAR(at, above, 1e-12) << "ground " << soil << ", q " << q << ", T " << corner;
            }
        }
    }
}

}  // namespace
}  // namespace velmaro
