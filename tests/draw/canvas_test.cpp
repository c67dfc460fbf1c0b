#include "draw/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/canvas_probe.h"

namespace velmaro {
namespace {

using test::PixelAt;
using test::TProbe;

TEST(NewFigureBitmapTest, IsAWhite24BitCanvasWithArial11) {
    const auto bitmap = NewFigureBitmap();
    const QImage& image = bitmap->Image();
    EXPECT_EQ(image.width(), 820);
    EXPECT_EQ(image.height(), 520);
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(PixelAt(image, x, y), clWhite);
    }
    EXPECT_EQ(PixelAt(image, 819, 519), clWhite);
    const TCanvas& canvas = bitmap->Canvas();
    EXPECT_EQ(canvas.Brush, (TBrush{bsSolid, clWhite}));
    EXPECT_EQ(canvas.Font, (TFont{"Arial", 11, clBlack, false}));
    EXPECT_EQ(canvas.Pen, (TPen{clBlack, 1, psSolid}));
}

TEST(FontPixelHeightTest, PointsAt96DotsPerInch) {
    EXPECT_EQ(FontPixelHeight(11), 15);
    EXPECT_EQ(FontPixelHeight(9), 12);
    EXPECT_EQ(FontPixelHeight(8), 11);
    EXPECT_EQ(FontPixelHeight(6), 8);
}

using ShapeCase = test::TPaintCase;

class CanvasShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShapeTest, PaintsTheGdiPixels) {
    test::ExpectPaintedPixels(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasShapeTest,
    testing::Values(
        ShapeCase{
            "LineLeavesItsEndPointUnpainted",
            [](TCanvas& c) { c.Line(10, 10, 20, 10); },
            {{10, 10, clBlack}, {19, 10, clBlack}, {20, 10, clWhite}, {9, 10, clWhite}, {15, 11, clWhite}}},
        ShapeCase{
            "VerticalAndDiagonalLinesToo",
            [](TCanvas& c) {
                c.Line(10, 10, 10, 20);
                c.Line(30, 10, 40, 20);
            },
            {{10, 19, clBlack}, {10, 20, clWhite}, {30, 10, clBlack}, {39, 19, clBlack}, {40, 20, clWhite}}},
        ShapeCase{"LinesDrawnBackwardsLeaveOutTheirEndPointToo",
                  [](TCanvas& c) {
                      c.Line(20, 10, 10, 10);
                      c.Line(10, 40, 10, 30);
                      c.Line(40, 20, 30, 30);
                  },
                  {{20, 10, clBlack},
                   {11, 10, clBlack},
                   {10, 10, clWhite},
                   {10, 40, clBlack},
                   {10, 30, clWhite},
                   {40, 20, clBlack},
                   {31, 29, clBlack},
                   {30, 30, clWhite}}},
        ShapeCase{"LineReachingFarOffTheCanvas",
                  [](TCanvas& c) { c.Line(-1000000, 10, 1000000, 30); },
                  {{0, 20, clBlack}, {819, 20, clBlack}, {410, 20, clBlack}, {410, 19, clWhite}}},
        ShapeCase{"LineToContinuesFromTheLastPoint",
                  [](TCanvas& c) {
                      c.MoveTo(10, 10);
                      c.LineTo(20, 10);
                      c.LineTo(20, 20);
                  },
                  {{20, 10, clBlack}, {20, 19, clBlack}, {20, 20, clWhite}}},
        ShapeCase{"WidePenCoversTwoRows",
                  [](TCanvas& c) {
                      c.Pen.Width = 2;
                      c.Line(10, 10, 30, 10);
                  },
                  {{20, 9, clBlack}, {20, 10, clBlack}, {20, 8, clWhite}, {20, 11, clWhite}}},
        ShapeCase{
            "DashedPenOf18On6Off",
            [](TCanvas& c) {
                c.Pen.Style = psDash;
                c.Line(10, 10, 60, 10);
            },
            {{10, 10, clBlack}, {27, 10, clBlack}, {28, 10, clWhite}, {33, 10, clWhite}, {34, 10, clBlack}}},
        ShapeCase{"DottedPenOf3On3Off",
                  [](TCanvas& c) {
                      c.Pen = {clGray, 1, psDot};
                      c.Line(10, 10, 60, 10);
                  },
                  {{12, 10, clGray}, {13, 10, clWhite}, {15, 10, clWhite}, {16, 10, clGray}}},
        ShapeCase{"RectangleExcludesRightAndBottom",
                  [](TCanvas& c) {
                      c.Brush = {bsSolid, clRed};
                      c.Rectangle(10, 10, 20, 16);
                  },
                  {{10, 10, clBlack},
                   {19, 15, clBlack},
                   {15, 13, clRed},
                   {20, 12, clWhite},
                   {15, 16, clWhite},
                   {9, 12, clWhite}}},
        ShapeCase{"RectangleWithClearBrushLeavesTheInside",
                  [](TCanvas& c) {
                      c.Brush.Style = bsClear;
                      c.Pen.Color = clBlue;
                      c.Rectangle(10, 10, 20, 16);
                  },
                  {{10, 12, clBlue}, {19, 12, clBlue}, {15, 13, clWhite}}},
        ShapeCase{"FillRectExcludesRightAndBottom",
                  [](TCanvas& c) {
                      c.Brush.Color = clRed;
                      c.FillRect({10, 10, 20, 16});
                  },
                  {{10, 10, clRed}, {19, 15, clRed}, {20, 15, clWhite}, {19, 16, clWhite}}},
        ShapeCase{"EllipseInsideItsBoundingRectangle",
                  [](TCanvas& c) {
                      c.Brush = {bsSolid, clRed};
                      c.Ellipse(10, 10, 21, 21);
                  },
                  {{10, 15, clBlack},
                   {20, 15, clBlack},
                   {21, 15, clWhite},
                   {15, 10, clBlack},
                   {15, 20, clBlack},
                   {15, 21, clWhite},
                   {15, 15, clRed},
                   {11, 11, clWhite}}},
        ShapeCase{"PolygonOutlinedAndFilled",
                  [](TCanvas& c) {
                      c.Brush = {bsSolid, clBlue};
                      c.Pen.Color = clRed;
                      const QPoint points[] = {{10, 10}, {30, 10}, {30, 30}};
                      c.Polygon(points);
                  },
                  {{10, 10, clRed}, {30, 30, clRed}, {25, 15, clBlue}, {15, 25, clWhite}}},
        ShapeCase{"TextOnATransparentBackground",
                  [](TCanvas& c) {
                      c.Brush.Color = clRed;
                      c.FillRect({0, 0, 60, 40});
                      c.TextOut(10, 10, u"H");
                  },
                  {{10, 10, clRed}, {40, 20, clRed}, {5, 20, clRed}}}),
    test::CaseName<ShapeCase>);

struct PolylineCase {
    std::string Name;
    TPen Pen;
    std::vector<QPoint> Points;
};

class CanvasPolylineTest : public testing::TestWithParam<PolylineCase> {};

// A polyline paints exactly the pixels of its segments drawn one by one with LineTo, and
// leaves the pen at its last point.
TEST_P(CanvasPolylineTest, PaintsWhatItsSegmentsPaint) {
    const PolylineCase& c = GetParam();
    const auto bySegments = NewFigureBitmap();
    const auto atOnce = NewFigureBitmap();
    bySegments->Canvas().Pen = c.Pen;
    atOnce->Canvas().Pen = c.Pen;
    bySegments->Canvas().MoveTo(c.Points.front().x(), c.Points.front().y());
    for (std::size_t i = 1; i < c.Points.size(); ++i)
        bySegments->Canvas().LineTo(c.Points[i].x(), c.Points[i].y());
    atOnce->Canvas().Polyline(c.Points);
    EXPECT_EQ(atOnce->Image(), bySegments->Image());
    EXPECT_NE(atOnce->Image(), NewFigureBitmap()->Image());
    bySegments->Canvas().LineTo(10, 10);
    atOnce->Canvas().LineTo(10, 10);
    EXPECT_EQ(atOnce->Image(), bySegments->Image());
}

INSTANTIATE_TEST_SUITE_P(
    Polylines, CanvasPolylineTest,
    testing::Values(PolylineCase{"SpectrumLikeCurveWithAWidePen",
                                 {clBlue, 2, psSolid},
                                 {{100, 300},
                                  {102, 240},
                                  {103, 180},
                                  {105, 120},
                                  {200, 120},
                                  {260, 150},
                                  {262, 152},
                                  {400, 300},
                                  {401, 301},
                                  {700, 420}}},
                    PolylineCase{"ZigzagDoublingBackWithAWiderPen",
                                 {clRed, 5, psSolid},
                                 {{50, 50}, {300, 400}, {60, 420}, {500, 60}, {500, 300}, {480, 280}}},
                    PolylineCase{
                        "ReachingOffTheCanvas", {clBlack, 3, psSolid}, {{-40, 200}, {400, 600}, {900, 100}}},
                    PolylineCase{"OnePixelPenLeavingOutTheEndPoints",
                                 {clBlack, 1, psDash},
                                 {{10, 500}, {400, 20}, {810, 500}, {10, 500}}}),
    test::CaseName<PolylineCase>);

// The top-left corner of the text's cell is the reference point: the ink of a capital
// starts right below (x, y), within the font's internal leading.
// Every shape the canvas paints is recorded as the segments of its outline, with the pen's
// width and whether it was painted as a background stroke; a fill alone is no stroke.
struct StrokeCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    std::vector<TStroke> Strokes;
};

class CanvasStrokeRecordTest : public testing::TestWithParam<StrokeCase> {};

TEST_P(CanvasStrokeRecordTest, RecordsTheSegmentsOfEveryStroke) {
    const auto bitmap = NewFigureBitmap();
    GetParam().Draw(bitmap->Canvas());
    const std::vector<TStroke>& recorded = bitmap->Canvas().Strokes();
    ASSERT_EQ(recorded.size(), GetParam().Strokes.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const TStroke& a = recorded[i];
        const TStroke& b = GetParam().Strokes[i];
        EXPECT_TRUE(a.From == b.From && a.To == b.To && a.Width == b.Width && a.Background == b.Background)
            << "segment " << i << ": (" << a.From.x() << ", " << a.From.y() << ") to (" << a.To.x() << ", "
            << a.To.y() << "), width " << a.Width << (a.Background ? ", background" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasStrokeRecordTest,
    testing::Values(
        StrokeCase{"ThinLine", [](TCanvas& c) { c.Line(10, 20, 30, 40); }, {{{10, 20}, {30, 40}, 1, false}}},
        StrokeCase{"WideBackgroundLine",
                   [](TCanvas& c) {
                       c.Pen.Width = 3;
                       c.BackgroundStrokes = true;
                       c.Line(10, 20, 30, 20);
                   },
                   {{{10, 20}, {30, 20}, 3, true}}},
        StrokeCase{"WidePolyline",
                   [](TCanvas& c) {
                       c.Pen.Width = 2;
                       const QPoint points[] = {{0, 0}, {10, 0}, {10, 10}};
                       c.Polyline(points);
                   },
                   {{{0, 0}, {10, 0}, 2, false}, {{10, 0}, {10, 10}, 2, false}}},
        StrokeCase{"RectangleOutline",
                   [](TCanvas& c) { c.Rectangle(10, 10, 21, 31); },
                   {{{10, 10}, {20, 10}, 1, false},
                    {{20, 10}, {20, 30}, 1, false},
                    {{20, 30}, {10, 30}, 1, false},
                    {{10, 30}, {10, 10}, 1, false}}},
        StrokeCase{"FilledPolygon",
                   [](TCanvas& c) {
                       const QPoint points[] = {{0, 0}, {10, 0}, {0, 10}};
                       c.Polygon(points);
                   },
                   {{{0, 0}, {10, 0}, 1, false}, {{10, 0}, {0, 10}, 1, false}, {{0, 10}, {0, 0}, 1, false}}},
        StrokeCase{"EllipseAsItsBox",
                   [](TCanvas& c) { c.Ellipse(0, 0, 11, 11); },
                   {{{0, 0}, {10, 0}, 1, false},
                    {{10, 0}, {10, 10}, 1, false},
                    {{10, 10}, {0, 10}, 1, false},
                    {{0, 10}, {0, 0}, 1, false}}},
        StrokeCase{"FillAlone",
                   [](TCanvas& c) {
                       c.FillRect({0, 0, 50, 50});
                   },
                   {}}),
    test::CaseName<StrokeCase>);

TEST(CanvasTextTest, TextHangsFromItsTopLeftCorner) {
    const auto bitmap = NewFigureBitmap();
    TCanvas& canvas = bitmap->Canvas();
    canvas.TextOut(100, 50, u"HHH");
    const QImage& image = bitmap->Image();
    int top = image.height(), left = image.width(), bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelAt(image, x, y) == clWhite) continue;
            top = std::min(top, y);
            left = std::min(left, x);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_GE(top, 50);
    EXPECT_LE(top, 54);
    EXPECT_GE(left, 100);
    EXPECT_LE(left, 102);
    EXPECT_LT(bottom, 50 + 15);
    EXPECT_GT(canvas.TextWidth(u"HHH"), 2 * canvas.TextWidth(u"H"));
}

TEST(CanvasTextTest, WidthFollowsTheFontInForce) {
    const auto bitmap = NewFigureBitmap();
    TCanvas& canvas = bitmap->Canvas();
    const int regular = canvas.TextWidth(u"Ravnoteža sila");
    canvas.Font.Bold = true;
    const int bold = canvas.TextWidth(u"Ravnoteža sila");
    canvas.Font = {"Arial", 6, clBlack, false};
    const int small = canvas.TextWidth(u"Ravnoteža sila");
    EXPECT_GT(bold, regular);
    EXPECT_LT(small, regular);
    EXPECT_EQ(canvas.TextWidth(u""), 0);
}

}  // namespace
}  // namespace velmaro
