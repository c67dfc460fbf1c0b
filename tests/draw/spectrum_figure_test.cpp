#include "draw/spectrum_figure.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "draw/markup_text.h"
#include "input/design_spectrum.h"
#include "support/canvas_probe.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

using test::CountInColumn;
using test::ExpectTextAt;
using test::TProbe;

constexpr TColor Grid = Rgb(225, 225, 225);

// Ground type B with a_g = 0,25 g and q = 1,5: y_max = 0,625 g, the plateau 0,5 g.
struct SpectrumCase {
    const char* Name;
    double ag, q, T1;
    std::vector<TProbe> Probes;
    std::function<void(const QImage&)> Extra;
};

class SpectrumFigureTest : public testing::TestWithParam<SpectrumCase> {};

TEST_P(SpectrumFigureTest, PlotsWhereExpected) {
    const SpectrumCase& c = GetParam();
    const double Sd = DesignSpectrum(c.T1, c.ag, 1.2, 0.15, 0.5, 2.0, c.q);
    const auto bitmap = NewFigureBitmap();
    PaintSpectrum(bitmap->Canvas(), c.ag, 1.2, 0.15, 0.5, 2.0, c.q, c.T1, Sd);
    test::ExpectProbes(bitmap->Image(), c.Probes);
    if (c.Extra) c.Extra(bitmap->Image());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpectrumFigureTest,
    testing::Values(
        SpectrumCase{
            "PresetInThePlateau",
            0.25,
            1.5,
            0.26,
            // Vertical grid (ties to even: 1,0 s at 262, 3,0 s at 588), horizontal grid,
            // plateau at y = 170, the curve from y = 338 to 422, the axes, the red dot.
            {{181, 440, Grid},    {262, 440, Grid},          {344, 440, Grid},          {425, 440, Grid},
             {506, 440, Grid},    {588, 440, Grid},          {669, 440, Grid},          {750, 440, Grid},
             {261, 440, clWhite}, {263, 440, clWhite},       {587, 440, clWhite},       {589, 440, clWhite},
             {300, 380, Grid},    {300, 310, Grid},          {300, 240, Grid},          {300, 170, Grid},
             {300, 100, Grid},    {300, 379, clWhite},       {300, 381, clWhite},       {160, 169, clBlue},
             {160, 170, clBlue},  {160, 171, clBlue, false}, {160, 168, clBlue, false}, {100, 338, clBlue},
             {749, 422, clBlue},  {749, 425, clWhite},       {749, 419, clWhite},       {400, 449, clBlack},
             {400, 450, clBlack}, {99, 300, clBlack},        {100, 300, clBlack},       {142, 170, clRed},
             {137, 170, clRed},   {147, 170, clRed},         {142, 175, clRed}},
            [](const QImage& image) {
                // Dotted grey corner lines at T_B, T_C and T_D only.
                for (const int x : {124, 181, 425})
                    EXPECT_GT(CountInColumn(image, x, 101, 449, clGray), 100) << x;
                for (const int x : {123, 125, 180, 182, 424, 426})
                    EXPECT_EQ(CountInColumn(image, x, 101, 449, clGray), 0) << x;
                const char* const ticks[] = {"0,000", "0,125", "0,250", "0,375", "0,500", "0,625"};
                for (int j = 0; j <= 5; ++j)
                    ExpectTextAt(image, 50, 443 - 70 * j, ticks[j], 9);
                ExpectTextAt(image, 92, 456, "0,0", 9);
                ExpectTextAt(image, 254, 456, "1,0", 9);
                ExpectTextAt(image, 742, 456, "4,0", 9);
                ExpectTextAt(image, 730, 476, "T [s]");
                ExpectTextAt(image, 30, 58, "S_{d}(T) [g]");
                ExpectTextAt(image, 420, 40, "a_{g} = 0,250 g;  S = 1,20;  q = 1,50");
                ExpectTextAt(image, 128, 102, "T_{B}");
                ExpectTextAt(image, 429, 102, "T_{D}");
                ExpectTextAt(image, 15, 12, "Proračunski spektar odziva S_{d}(T) – HRN EN 1998-1, tip 1", 11,
                             clBlack, true);
            }},
        // T_1 = 2,6 s lies on the last branch: x = 522 (422,5 rounded to even), y = 409.
        SpectrumCase{"TallBuildingBeyondTD", 0.25, 1.5, 2.6, {{522, 409, clRed}, {522, 440, clRed}}, {}},
        // Beyond 4 s the period is marked at the end of the time axis; its label, which would run
        // off the picture right of the dot and cross the curve just left of it, ends 12 pixels
        // left of the dot, a row higher.
        SpectrumCase{"PeriodBeyondFourSeconds",
                     0.25,
                     1.5,
                     4.6,
                     {{750, 422, clRed}, {745, 422, clRed}},
                     [](const QImage& image) {
                         const std::string label = "T_{1} = 4,600 s;   S_{d}(T_{1}) = 0,0500 g";
                         const int width = MarkupTextOut(NewFigureBitmap()->Canvas(), 0, 0, label, false);
                         ExpectTextAt(image, 738 - width, 376, label, 11, clRed);
                     }},
        // No ground acceleration: a scale of 1 g and a flat curve on the time axis.
        SpectrumCase{"NoGroundAcceleration",
                     0.0,
                     1.5,
                     0.26,
                     {{400, 449, clBlue}, {400, 450, clBlue}},
                     [](const QImage& image) {
                         ExpectTextAt(image, 50, 373, "0,200", 9);
                         ExpectTextAt(image, 50, 93, "1,000", 9);
                     }}),
    test::CaseName<SpectrumCase>);

class SpectrumFigureExtremeTest : public testing::TestWithParam<test::TExtremeCase> {};

TEST_P(SpectrumFigureExtremeTest, DrawsOrRaisesAClearError) {
    test::ExpectDrawnOrOutOfRange(GetParam());
}

// Ground type B with the given a_g, q, T_1 and S_d(T_1).
std::function<void(TCanvas&)> Spectrum(double ag, double q, double T1, double SdT1) {
    return [=](TCanvas& c) { PaintSpectrum(c, ag, 1.2, 0.15, 0.5, 2.0, q, T1, SdT1); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpectrumFigureExtremeTest,
    testing::Values(test::TExtremeCase{"TinyBehaviourFactor", Spectrum(0.25, 1e-300, 0.3, 1e299), true},
                    test::TExtremeCase{"VeryLongPeriod", Spectrum(0.25, 1.5, 1e300, 0.05), true},
                    test::TExtremeCase{"NoBehaviourFactor", Spectrum(0.25, 0.0, 0.3, 0.5), false},
                    test::TExtremeCase{"OrdinateFarOffTheScale", Spectrum(0.25, 1.5, 0.3, 1e300), false},
                    // The top tick label 5·y_max/5 overflows: no "INF" is written.
                    test::TExtremeCase{"TickLabelsBeyondTheLargestNumber", Spectrum(1e300, 1e-7, 0.3, 3e307),
                                       false}),
    test::CaseName<test::TExtremeCase>);

}  // namespace
}  // namespace velmaro
