#include "draw/primitives.h"

#include <gtest/gtest.h>

#include <functional>

#include "draw/markup_text.h"
#include "support/canvas_probe.h"

namespace velmaro {
namespace {

using test::CountInRow;
using test::ExpectProbes;
using test::TProbe;

constexpr TColor Fill = Rgb(242, 214, 186);
constexpr TColor Joint = Rgb(196, 150, 110);

// Runs `draw` with the labels of a figure, then sets them.
void Labelled(TCanvas& canvas, const std::function<void(TFigureLabels&)>& draw) {
    TFigureLabels labels(canvas);
    draw(labels);
    labels.Set();
}

// What a primitive leaves on a canvas whose pen, brush and font were all set otherwise.
struct LeavesCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    TPen Pen;
    TBrush Brush;
    TFont Font;
};

const TPen OddPen{clGray, 5, psDot};
const TBrush OddBrush{bsSolid, Rgb(1, 2, 3)};
const TFont OddFont{"Arial", 9, clBlue, true};

class PrimitiveLeavesTest : public testing::TestWithParam<LeavesCase> {};

TEST_P(PrimitiveLeavesTest, LeavesTheCanvasAsDocumented) {
    const auto bitmap = NewFigureBitmap();
    TCanvas& canvas = bitmap->Canvas();
    canvas.Pen = OddPen;
    canvas.Brush = OddBrush;
    canvas.Font = OddFont;
    GetParam().Draw(canvas);
    EXPECT_EQ(canvas.Pen, GetParam().Pen);
    EXPECT_EQ(canvas.Brush, GetParam().Brush);
    EXPECT_EQ(canvas.Font, GetParam().Font);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrimitiveLeavesTest,
    testing::Values(LeavesCase{"DrawArrow", [](TCanvas& c) { DrawArrow(c, 10, 10, 100, 50, clRed); },
                               TPen{clRed, 1, psSolid}, TBrush{bsClear, clRed}, OddFont},
                    LeavesCase{"DimensionLineH",
                               [](TCanvas& c) {
                                   Labelled(c, [&](TFigureLabels& l) {
                                       DimensionLineH(c, l, 100, 300, 200, "L = 5,00 m");
                                   });
                               },
                               TPen{clBlack, 1, psSolid}, OddBrush, OddFont},
                    LeavesCase{"DimensionLineV",
                               [](TCanvas& c) {
                                   Labelled(c, [&](TFigureLabels& l) {
                                       DimensionLineV(c, l, 100, 100, 300, "h_{ef}");
                                   });
                               },
                               TPen{clBlack, 1, psSolid}, OddBrush, OddFont},
                    LeavesCase{"DrawGround", [](TCanvas& c) { DrawGround(c, 100, 300, 200); },
                               TPen{clBlack, 1, psSolid}, OddBrush, OddFont},
                    LeavesCase{"FillMasonry",
                               [](TCanvas& c) {
                                   FillMasonry(c, {100, 100, 300, 200}, 10);
                               },
                               TPen{Joint, 1, psSolid}, TBrush{bsClear, Fill}, OddFont},
                    LeavesCase{"DrawFrame",
                               [](TCanvas& c) {
                                   DrawFrame(c, {100, 100, 300, 200});
                               },
                               TPen{clBlack, 2, psSolid}, TBrush{bsClear, OddBrush.Color}, OddFont},
                    LeavesCase{"DrawFigureTitle",
                               [](TCanvas& c) {
                                   Labelled(c, [&](TFigureLabels& l) { DrawFigureTitle(c, l, "Naslov"); });
                               },
                               OddPen, OddBrush, TFont{"Arial", 9, clBlue, false}}),
    test::CaseName<LeavesCase>);

using PixelCase = test::TPaintCase;

class PrimitivePixelTest : public testing::TestWithParam<PixelCase> {};

TEST_P(PrimitivePixelTest, PaintsWhereExpected) {
    test::ExpectPaintedPixels(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrimitivePixelTest,
    testing::Values(PixelCase{"ArrowShaftAndHead",
                              [](TCanvas& c) { DrawArrow(c, 100, 100, 200, 100, clRed); },
                              {{150, 99, clRed},
                               {150, 100, clRed},
                               {150, 98, clWhite},
                               {150, 101, clWhite},
                               {199, 100, clRed},
                               {193, 102, clRed},
                               {193, 98, clRed},
                               {193, 106, clWhite},
                               {202, 100, clWhite}}},
                    // Bricks 30 pixels long in courses of 10: bed joints at y = 110 and 120, head joints
                    // at x = 130 and 160 on even rows, 115, 145 and 175 on odd rows; the last course is
                    // cut at the bottom; no joint on the top or left edge.
                    PixelCase{"MasonryRunningBond",
                              [](TCanvas& c) {
                                  FillMasonry(c, {100, 100, 190, 125}, 10);
                              },
                              {{150, 100, Fill},
                               {100, 105, Fill},
                               {130, 105, Joint},
                               {115, 105, Fill},
                               {150, 110, Joint},
                               {115, 115, Joint},
                               {130, 115, Fill},
                               {150, 120, Joint},
                               {130, 124, Joint},
                               {130, 125, clWhite},
                               {189, 105, Fill},
                               {190, 105, clWhite}}},
                    PixelCase{"FrameCentredOnTheEdgesAndPenLeftAtWidth2",
                              [](TCanvas& c) {
                                  DrawFrame(c, {100, 100, 200, 150});
                                  c.Line(300, 300, 400, 300);
                              },
                              {{99, 120, clBlack},
                               {100, 120, clBlack},
                               {98, 120, clWhite},
                               {101, 120, clWhite},
                               {199, 120, clBlack},
                               {200, 120, clBlack},
                               {201, 120, clWhite},
                               {150, 150, clBlack},
                               {150, 151, clWhite},
                               {350, 299, clBlack},
                               {350, 300, clBlack},
                               {350, 298, clWhite},
                               {350, 301, clWhite}}},
                    PixelCase{"GroundLineAndHatchFallingToTheLeft",
                              [](TCanvas& c) { DrawGround(c, 100, 130, 200); },
                              {{115, 199, clBlack},
                               {115, 200, clBlack},
                               {105, 205, clBlack},
                               {125, 205, clBlack},
                               {100, 210, clWhite},
                               {135, 205, clWhite}}},
                    PixelCase{"HorizontalDimensionLine",
                              [](TCanvas& c) {
                                  Labelled(
                                      c, [&](TFigureLabels& l) { DimensionLineH(c, l, 100, 300, 200, "L"); });
                              },
                              {{150, 200, clBlack},
                               {150, 201, clWhite},
                               {100, 193, clBlack},
                               {100, 207, clBlack},
                               {100, 208, clWhite},
                               {96, 204, clBlack},
                               {104, 196, clBlack},
                               {300, 193, clBlack},
                               {304, 196, clBlack}}},
                    PixelCase{"VerticalDimensionLine",
                              [](TCanvas& c) {
                                  Labelled(
                                      c, [&](TFigureLabels& l) { DimensionLineV(c, l, 200, 100, 300, "h"); });
                              },
                              {{200, 150, clBlack},
                               {201, 150, clWhite},
                               {193, 100, clBlack},
                               {207, 100, clBlack},
                               {208, 100, clWhite},
                               {196, 104, clBlack},
                               {193, 300, clBlack}}}),
    test::CaseName<PixelCase>);

TEST(FillMasonryTest, CourseHeightBelow4IsDrawnAs4) {
    const auto expected = NewFigureBitmap();
    FillMasonry(expected->Canvas(), {100, 100, 200, 150}, 4);
    for (int course = 0; course <= 3; ++course) {
        const auto drawn = NewFigureBitmap();
        FillMasonry(drawn->Canvas(), {100, 100, 200, 150}, course);
        EXPECT_TRUE(drawn->Image() == expected->Image()) << course;
    }
}

TEST(DrawGroundTest, NoHatchWhenTheLineRunsBackwardsOrIsEmpty) {
    for (const int x2 : {100, 60}) {
        const auto bitmap = NewFigureBitmap();
        DrawGround(bitmap->Canvas(), 100, x2, 200);
        for (int y = 202; y <= 212; ++y)
            EXPECT_EQ(CountInRow(bitmap->Image(), y, 0, 819, clBlack), 0) << x2 << ", row " << y;
    }
}

// Loops run over the canvas only, so a shape reaching far beyond it costs no more.
TEST(PrimitiveBoundsTest, FarReachingShapesAreDrawnOverTheCanvasOnly) {
    const auto bitmap = NewFigureBitmap();
    FillMasonry(bitmap->Canvas(), {-1000000, -1000000, 1000000, 1000000}, 4);
    DrawGround(bitmap->Canvas(), -1000000, 1000000, 300);
    DrawArrow(bitmap->Canvas(), -1000000, 400, 1000000, 420, clRed);
    const QImage& image = bitmap->Image();
    EXPECT_EQ(test::PixelAt(image, 411, 262), Fill);
    EXPECT_EQ(test::PixelAt(image, 411, 260), Joint);
    EXPECT_EQ(test::PixelAt(image, 0, 300), clBlack);
    EXPECT_EQ(test::PixelAt(image, 410, 410), clRed);
}

TEST(DimensionLineTest, LabelsAreCentredAboveAndBesideTheLine) {
    const auto bitmap = NewFigureBitmap();
    TCanvas& canvas = bitmap->Canvas();
    const int width = MarkupTextOut(canvas, 0, 0, "L = 5,00 m", false);
    TFigureLabels labels(canvas);
    DimensionLineH(canvas, labels, 140, 680, 462, "L = 5,00 m");
    DimensionLineV(canvas, labels, 725, 115, 417, "h = 2,80 m");
    labels.Set();
    test::ExpectTextAt(bitmap->Image(), (140 + 680 - width) / 2, 442, "L = 5,00 m");
    test::ExpectTextAt(bitmap->Image(), 733, 257, "h = 2,80 m");
}

TEST(DrawFigureTitleTest, BoldAt15And12) {
    const auto drawn = NewFigureBitmap();
    Labelled(drawn->Canvas(),
             [&](TFigureLabels& l) { DrawFigureTitle(drawn->Canvas(), l, "Pogled na zid – Omeđeno ziđe"); });
    const auto expected = NewFigureBitmap();
    expected->Canvas().Font.Bold = true;
    DrawMarkupText(expected->Canvas(), 15, 12, "Pogled na zid – Omeđeno ziđe");
    EXPECT_TRUE(drawn->Image() == expected->Image());
}

}  // namespace
}  // namespace velmaro
