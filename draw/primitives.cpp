#include "draw/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "draw/pixel.h"

namespace velmaro {
namespace {

constexpr TColor MasonryFill = Rgb(242, 214, 186);
constexpr TColor MasonryJoint = Rgb(196, 150, 110);

// Arrow head: length [px] and half-angle [rad].
constexpr double HeadLength = 10;
constexpr double HeadHalfAngle = 0.4;

// The first of the positions start, start + step, start + 2·step, ... that is not below
// `from` (start itself when it is not). Loops over such positions begin here so that their
// length depends on the canvas, never on how far outside it a shape begins.
long long FirstFrom(long long start, long long step, long long from) {
    return start >= from ? start : start + (from - start + step - 1) / step * step;
}

}  // namespace

void DrawArrow(TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color) {
    canvas.Pen = {color, 2, psSolid};
    canvas.Line(x1, y1, x2, y2);
    const double theta = std::atan2(y2 - y1, x2 - x1);
    const QPoint head[] = {
        {x2, y2},
        {x2 - RoundPixel(HeadLength * std::cos(theta - HeadHalfAngle)),
         y2 - RoundPixel(HeadLength * std::sin(theta - HeadHalfAngle))},
        {x2 - RoundPixel(HeadLength * std::cos(theta + HeadHalfAngle)),
         y2 - RoundPixel(HeadLength * std::sin(theta + HeadHalfAngle))},
    };
    canvas.Brush = {bsSolid, color};
    canvas.Pen.Width = 1;
    canvas.Polygon(head);
    canvas.Brush.Style = bsClear;
}

void DimensionLineH(TCanvas& canvas, TFigureLabels& labels, int x1, int x2, int y, std::string_view label) {
    canvas.Pen = {clBlack, 1, psSolid};
    canvas.Line(x1, y, x2, y);
    for (const int x : {x1, x2}) {
        canvas.Line(x, y - 7, x, y + 8);
        canvas.Line(x - 4, y + 4, x + 5, y - 5);
    }
    const int centre = (x1 + x2) / 2;
    std::vector<TPlace> places{{centre, y - 20, TAlign::Centre}};
    // Slid along the line both ways, 20 pixels a step.
    for (int step = 20; step < std::abs(x2 - x1) / 2; step += 20) {
        places.push_back({centre - step, y - 20, TAlign::Centre});
        places.push_back({centre + step, y - 20, TAlign::Centre});
    }
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    places.push_back({centre, y - 10, TAlign::Centre, TAlign::End});
    places.push_back({right + 12, y, TAlign::Start, TAlign::Centre});
    places.push_back({left - 12, y, TAlign::End, TAlign::Centre});
    places.push_back({centre, y + 10, TAlign::Centre});
    labels.Add(label, std::move(places));
}

void DimensionLineV(TCanvas& canvas, TFigureLabels& labels, int x, int y1, int y2, std::string_view label) {
    canvas.Pen = {clBlack, 1, psSolid};
    canvas.Line(x, y1, x, y2);
    for (const int y : {y1, y2}) {
        canvas.Line(x - 7, y, x + 8, y);
        canvas.Line(x - 4, y + 4, x + 5, y - 5);
    }
    const int middle = (y1 + y2) / 2;
    labels.Add(label, {{x + 8, middle, TAlign::Start, TAlign::Centre},
                       {x - 8, middle, TAlign::End, TAlign::Centre}});
}

void DrawGround(TCanvas& canvas, int x1, int x2, int y) {
    constexpr int Spacing = 10;
    canvas.Pen = {clBlack, 2, psSolid};
    canvas.Line(x1, y, x2, y);
    canvas.Pen.Width = 1;
    const long long end = std::min<long long>(x2, canvas.Width());
    for (long long x = FirstFrom(x1, Spacing, -Spacing); x < end; x += Spacing) {
        canvas.Line(static_cast<int>(x) + Spacing, y, static_cast<int>(x), y + Spacing);
    }
}

void FillMasonry(TCanvas& canvas, const TRect& rect, int courseHeight) {
    canvas.Brush = {bsSolid, MasonryFill};
    canvas.FillRect(rect);
    canvas.Pen = {MasonryJoint, 1, psSolid};
    canvas.BackgroundStrokes = true;
    const long long c = std::max(courseHeight, 4);
    const long long brick = 3 * c;
    const long long bottom = std::min<long long>(rect.Bottom, canvas.Height());
    const long long right = std::min<long long>(rect.Right, canvas.Width());
    // Courses wholly above the canvas are skipped; the row number keeps the bond's stagger.
    long long y = FirstFrom(rect.Top, c, 1 - c);
    for (long long row = (y - rect.Top) / c; y < bottom; y += c, ++row) {
        const long long yb = std::min<long long>(y + c, rect.Bottom);
        if (y > rect.Top) {
            canvas.Line(rect.Left, static_cast<int>(y), rect.Right, static_cast<int>(y));
        }
        const long long first = rect.Left + (row % 2 == 0 ? 0 : brick / 2);
        for (long long x = FirstFrom(first, brick, 0); x < right; x += brick) {
            if (x > rect.Left) {
                canvas.Line(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x),
                            static_cast<int>(yb));
            }
        }
    }
    canvas.BackgroundStrokes = false;
    canvas.Brush.Style = bsClear;
}

void DrawFrame(TCanvas& canvas, const TRect& rect) {
    canvas.Brush.Style = bsClear;
    canvas.Pen = {clBlack, 2, psSolid};
    canvas.Rectangle(rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1);
}

void DrawFigureTitle(TCanvas& canvas, TFigureLabels& labels, std::string_view title) {
    canvas.Font.Bold = true;
    labels.Add(title, {{15, 12}});
    canvas.Font.Bold = false;
}

}  // namespace velmaro
