#include "draw/wall_figures.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "support/canvas_probe.h"
#include "support/test_support.h"

namespace velmaro {
namespace {

using test::CountInColumn;
using test::ExpectTextAt;
using test::PresetInput;
using test::TProbe;

constexpr TColor Fill = Rgb(242, 214, 186);
constexpr TColor Joint = Rgb(196, 150, 110);
constexpr TColor TieColumn = Rgb(205, 205, 205);
constexpr TColor Slab = Rgb(200, 200, 200);
constexpr TColor Wind = Rgb(0, 140, 0);
constexpr TColor Moment = Rgb(0, 120, 0);
constexpr TColor MomentFill = Rgb(210, 240, 210);

struct Text {
    int X, Y;
    std::string Markup;
    TColor Color = clBlack;
    int Points = 11;
};

struct WallFigureCase {
    const char* Name;
    TInputData Input;
    void (*Paint)(TCanvas&, const TInputData&);
    std::vector<TProbe> Probes;
    std::vector<Text> Texts;
    std::function<void(const QImage&)> Extra;
};

class WallFigureTest : public testing::TestWithParam<WallFigureCase> {};

TEST_P(WallFigureTest, DrawsTheWallWhereExpected) {
    const auto bitmap = NewFigureBitmap();
    GetParam().Paint(bitmap->Canvas(), GetParam().Input);
    const QImage& image = bitmap->Image();
    test::ExpectProbes(image, GetParam().Probes);
    for (const Text& t : GetParam().Texts)
        ExpectTextAt(image, t.X, t.Y, t.Markup, t.Points, t.Color);
    if (GetParam().Extra) GetParam().Extra(image);
}

// Blue load arrows at x, and nothing blue half-way to the next one.
std::vector<TProbe> LoadArrows(std::vector<TProbe> probes, int xL, int W) {
    for (int i = 0; i <= 10; ++i) {
        const int x = xL + W * i / 10;
        probes.push_back({x, 90, clBlue});
        if (i < 10) probes.push_back({x + W / 20, 90, clWhite});
    }
    return probes;
}

// Green wind arrows two rows thick ending on the face at y.
std::vector<TProbe> WindArrows(std::vector<TProbe> probes) {
    for (const int y : {117, 151, 185, 219, 253, 287, 321, 355, 389, 423}) {
        probes.push_back({300, y, Wind});
        probes.push_back({300, y - 1, Wind});
        probes.push_back({300, y + 1, clWhite});
        probes.push_back({300, y - 2, clWhite});
    }
    return probes;
}

TInputData With(TInputData input, const std::function<void(TInputData&)>& change) {
    change(input);
    return input;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallFigureTest,
    testing::Values(
        // 108 pixels per metre: the wall spans x = 140 to 680 and y = 115 to 417, courses of 14.
        WallFigureCase{
            "PresetElevation",
            PresetInput(wtUnreinforced),
            PaintWallView,
            LoadArrows({{139, 300, clBlack}, {140, 300, clBlack}, {138, 300, clWhite}, {680, 300, clBlack},
                        {681, 300, clWhite}, {275, 114, clBlack}, {275, 115, clBlack}, {275, 113, clWhite},
                        {275, 416, clBlack}, {275, 417, clBlack}, {300, 129, Joint},   {300, 130, Fill},
                        {182, 120, Joint},   {161, 120, Fill},    {161, 135, Joint},   {60, 129, clRed},
                        {60, 130, clWhite},  {275, 75, clBlue},   {275, 76, clWhite},  {300, 462, clBlack},
                        {300, 461, clWhite}, {300, 463, clWhite}, {725, 300, clBlack}, {724, 300, clWhite},
                        {726, 300, clWhite}},
                       140, 540),
            {{15, 34, "t = 0,250 m"},
             {140, 51, "G_{k} = 60,0 kN/m;   Q_{k} = 20,0 kN/m"},
             {28, 107, "V_{Ed}"},
             {733, 257, "h = 2,80 m"}},
            [](const QImage& image) {
                ExpectTextAt(image, 15, 12, "Pogled na zid – Nearmirano ziđe", 11, clBlack, true);
            }},
        WallFigureCase{
            "ReinforcedElevation",
            PresetInput(wtReinforced, {{"aEnd", "0,10"}, {"sw", "0,40"}}),
            PaintWallView,
            {{150, 300, clRed},
             {151, 300, clRed},
             {152, 300, clRed},
             {669, 300, clRed},
             {154, 300, clRed, false},
             {666, 300, clRed, false},
             {145, 374, clBlue},
             {145, 331, clBlue},
             {145, 288, clBlue},
             {145, 245, clBlue},
             {145, 202, clBlue},
             {145, 159, clBlue},
             {145, 116, clBlue}},
            {},
            [](const QImage& image) { EXPECT_EQ(CountInColumn(image, 145, 116, 416, clBlue), 7); }},
        // Tie-columns and tie-beam 27 pixels wide with bars 9 and 18 pixels in.
        WallFigureCase{"ConfinedElevation",
                       PresetInput(wtConfined, {{"bc", "0,25"}}),
                       PaintWallView,
                       {{148, 300, clRed},
                        {149, 300, clRed},
                        {158, 300, clRed},
                        {662, 300, clRed},
                        {671, 300, clRed},
                        {147, 300, TieColumn},
                        {153, 300, TieColumn},
                        {666, 300, TieColumn},
                        {166, 300, clBlack},
                        {400, 123, clRed},
                        {400, 124, clRed},
                        {400, 133, clRed},
                        {400, 128, TieColumn},
                        {400, 141, clBlack},
                        {400, 143, TieColumn, false}},
                       {},
                       {}},
        // Limited by 320 / h: 320 pixels high, 40 wide, centred about x = 410.
        WallFigureCase{"TallNarrowElevation",
                       PresetInput(wtUnreinforced, {{"H", "9,5"}, {"L", "1,2"}}),
                       PaintWallView,
                       LoadArrows({{389, 300, clBlack},
                                   {390, 300, clBlack},
                                   {388, 300, clWhite},
                                   {430, 300, clBlack},
                                   {431, 300, clWhite},
                                   {410, 434, clBlack},
                                   {410, 435, clBlack},
                                   {475, 300, clBlack},
                                   {410, 480, clBlack}},
                                  390, 40),
                       {},
                       {}},
        // 340 / 2,8 pixels per metre: the wall from y = 100 to 440, widened to 40 pixels.
        WallFigureCase{
            "PresetSection",
            PresetInput(wtUnreinforced),
            PaintWallSection,
            WindArrows({{359, 300, clBlack}, {360, 300, clBlack},    {358, 300, clWhite}, {400, 300, clBlack},
                        {401, 300, clWhite}, {370, 99, clBlack},     {370, 100, clBlack}, {300, 92, Slab},
                        {300, 84, clBlack},  {300, 83, clWhite},     {300, 448, Slab},    {300, 440, clBlack},
                        {386, 50, clBlue},   {387, 50, clBlue},      {385, 50, clWhite},  {388, 50, clWhite},
                        {390, 495, clBlack}, {390, 494, clWhite},    {390, 496, clWhite}, {360, 490, clBlack},
                        {510, 270, clBlack}, {550, 270, MomentFill}, {599, 270, Moment},  {602, 270, clWhite},
                        {60, 300, clBlack}}),
            {{395, 22, "N_{Ed};  e_{0} = 20 mm"},
             {205, 261, "w_{Ed}", Moment},
             {608, 252, "M_{Ed,w}"},
             {608, 272, "= w_{Ed}{cdot}h{2}/8"},
             {68, 261, "h = 2,80 m"}},
            [](const QImage& image) {
                EXPECT_EQ(CountInColumn(image, 300, 101, 439, Wind), 20);
                ExpectTextAt(image, 15, 12, "Vertikalni presjek – vertikalno opterećenje i vjetar", 11,
                             clBlack, true);
            }},
        // The eccentricity stops 4 pixels inside the face, however large.
        WallFigureCase{"LargeEccentricityClamped",
                       With(PresetInput(wtUnreinforced), [](TInputData& d) { d.e0 = 0.5; }),
                       PaintWallSection,
                       {{396, 50, clBlue}, {397, 50, clWhite}},
                       {},
                       {}},
        WallFigureCase{"HugeEccentricityClamped",
                       With(PresetInput(wtUnreinforced), [](TInputData& d) { d.e0 = 1e300; }),
                       PaintWallSection,
                       {{396, 50, clBlue}, {397, 50, clWhite}},
                       {},
                       {}},
        WallFigureCase{"NegativeEccentricityOnTheAxis",
                       With(PresetInput(wtUnreinforced), [](TInputData& d) { d.e0 = -0.05; }),
                       PaintWallSection,
                       {{380, 50, clBlue}, {381, 50, clWhite}},
                       {{388, 22, "N_{Ed};  e_{0} = -50 mm"}},
                       {}},
        WallFigureCase{
            "SpacingTallerThanTheWallDrawsNoBedJointLine",
            With(PresetInput(wtReinforced), [](TInputData& d) { d.sw = 1e300; }),
            PaintWallView,
            {},
            {},
            [](const QImage& image) { EXPECT_EQ(CountInColumn(image, 145, 116, 416, clBlue), 0); }}),
    test::CaseName<WallFigureCase>);

class WallFigureExtremeTest : public testing::TestWithParam<test::TExtremeCase> {};

TEST_P(WallFigureExtremeTest, DrawsOrRaisesAClearError) {
    test::ExpectDrawnOrOutOfRange(GetParam());
}

// The preset confined wall changed by `change`, painted by `paint`.
std::function<void(TCanvas&)> Wall(void (*paint)(TCanvas&, const TInputData&),
                                   const std::function<void(TInputData&)>& change) {
    return [=](TCanvas& c) { paint(c, With(PresetInput(wtConfined), change)); };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallFigureExtremeTest,
    testing::Values(
        test::TExtremeCase{"VeryLongWall", Wall(PaintWallView, [](TInputData& d) { d.L = 1e300; }), true},
        test::TExtremeCase{"VeryShortWall", Wall(PaintWallView, [](TInputData& d) { d.L = 1e-300; }), true},
        test::TExtremeCase{"TinyWall", Wall(PaintWallView, [](TInputData& d) { d.L = d.H = 1e-300; }), false},
        test::TExtremeCase{"NegativeTieColumn", Wall(PaintWallView, [](TInputData& d) { d.bc = -1e300; }),
                           true},
        test::TExtremeCase{"VeryHighSection", Wall(PaintWallSection, [](TInputData& d) { d.H = 1e300; }),
                           true},
        test::TExtremeCase{"VeryThickSection", Wall(PaintWallSection, [](TInputData& d) { d.t = 1e300; }),
                           false},
        test::TExtremeCase{"HugeLoads", Wall(PaintWallView, [](TInputData& d) { d.Gk = d.Qk = 1e300; }),
                           true},
        // e_0 in millimetres overflows: no "INF mm" is written.
        test::TExtremeCase{"EccentricityBeyondTheLargestNumberInMillimetres",
                           Wall(PaintWallSection, [](TInputData& d) { d.e0 = 1e308; }), false}),
    test::CaseName<test::TExtremeCase>);

}  // namespace
}  // namespace velmaro
