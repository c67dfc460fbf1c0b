#include "draw/wall_figures.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "draw/canvas.h"
#include "draw/figure_labels.h"
#include "draw/markup_text.h"
#include "draw/pixel.h"
#include "draw/primitives.h"

namespace velmaro {
namespace {

constexpr int LabelSize = 11;      // [pt]
constexpr int SmallLabelSize = 9;  // [pt]
constexpr TColor TieColumnFill = Rgb(205, 205, 205);

// The elevation's wall rectangle on the canvas and its scale.
struct TElevation {
    double k;  // [px/m]
    int W, Hp;
    int xL, xR, yB;
};

// Places for a label of the elevation that stands inside the wall at `inside`: there, else
// left of the wall at the same height or a line lower.
std::vector<TPlace> InsideOrLeft(TPlace inside, const TElevation& e) {
    return {inside, {e.xL - 8, inside.Y, TAlign::End}, {e.xL - 8, inside.Y + 24, TAlign::End}};
}

// The tie-columns at both ends and the tie-beam along the top, with their bars.
void PaintTieColumns(TCanvas& canvas, TFigureLabels& labels, const TInputData& input, const TElevation& e) {
    // Bounds are applied before rounding, which gives the same whole numbers for any value
    // and keeps a far-out one in range.
    const int bp = RoundPixel(std::max(input.bc * e.k, 8.0));
    const int tb = RoundPixel(std::max(0.25 * e.k, 8.0));  // a tie-beam 0,25 m deep
    canvas.Brush = {bsSolid, TieColumnFill};
    canvas.Pen = {clBlack, 1, psSolid};
    canvas.Rectangle(e.xL, 115, e.xL + bp, e.yB);
    canvas.Rectangle(e.xR - bp, 115, e.xR, e.yB);
    canvas.Rectangle(e.xL, 115, e.xR, 115 + tb);
    canvas.Pen = {clRed, 2, psSolid};
    for (const int i : {1, 2}) {
        const int u = RoundPixel(i * bp / 3.0);
        canvas.Line(e.xL + u, 118, e.xL + u, e.yB);
        canvas.Line(e.xR - u, 118, e.xR - u, e.yB);
    }
    canvas.Line(e.xL + 3, 115 + tb / 3, e.xR - 3, 115 + tb / 3);
    canvas.Line(e.xL + 3, 115 + (2 * tb) / 3, e.xR - 3, 115 + (2 * tb) / 3);
    canvas.Font.Size = SmallLabelSize;
    labels.Add("horizontalni serklaž", InsideOrLeft({e.xL + bp + 6, 115 + tb + 4}, e));
    labels.Add("vertikalni serklaž b_{c} = " + FigureNumber(input.bc, 2) + " m",
               InsideOrLeft({e.xL + bp + 6, e.yB - 20}, e));
    canvas.Font.Size = LabelSize;
}

// The end reinforcement and the bed-joint reinforcement.
void PaintReinforcement(TCanvas& canvas, TFigureLabels& labels, const TInputData& input,
                        const TElevation& e) {
    const int ap = RoundPixel(std::max(input.aEnd * e.k, 4.0));
    canvas.Pen = {clRed, 3, psSolid};
    canvas.Line(e.xL + ap, 117, e.xL + ap, e.yB);
    canvas.Line(e.xR - ap, 117, e.xR - ap, e.yB);
    canvas.Pen = {clBlue, 1, psDash};
    // The heights of the wall's top, its bed-joint bars from the top down, and its foot.
    std::vector<int> bars{115};
    if (input.sw > 0) {
        // A spacing taller than the wall draws no line, however much taller it is.
        const int spacing = RoundPixel(std::min(input.sw * e.k, e.Hp + 1.0));
        for (int y = e.yB - spacing; y > 115; y -= std::max(spacing, 3)) {
            canvas.Line(e.xL + 2, y, e.xR - 2, y);
            bars.insert(bars.begin() + 1, y);
        }
    }
    bars.push_back(e.yB);
    canvas.Pen.Style = psSolid;
    // The end bars' label low beside the left bar, the bed-joint bars' label high left of the
    // right bar; else in the lowest, and the highest, space between bed-joint bars that holds
    // it; else left of the wall, low and high; else below its length.
    std::vector<TPlace> ends{{e.xL + ap + 6, e.yB - 20}};
    std::vector<TPlace> joints{{e.xR - 190, 119}};
    for (std::size_t i = bars.size() - 1; i > 0; --i)
        ends.push_back({e.xL + ap + 6, (bars[i - 1] + bars[i]) / 2, TAlign::Start, TAlign::Centre});
    for (std::size_t i = 1; i < bars.size(); ++i)
        joints.push_back({e.xR - ap - 6, (bars[i - 1] + bars[i]) / 2, TAlign::End, TAlign::Centre});
    ends.push_back({e.xL - 8, e.yB - 12, TAlign::End, TAlign::Centre});
    joints.push_back({e.xL - 8, 170, TAlign::End, TAlign::Centre});
    ends.push_back({e.xL, e.yB + 56});
    joints.push_back({e.xR, e.yB + 56, TAlign::End});
    canvas.Font.Size = SmallLabelSize;
    labels.Add("A_{s} na krajevima", std::move(ends));
    labels.Add("A_{sw} u sljubnicama / s = " + FigureNumber(input.sw, 2) + " m", std::move(joints));
    canvas.Font.Size = LabelSize;
}

}  // namespace

void PaintWallView(TCanvas& canvas, const TInputData& input) {
    TFigureLabels labels(canvas);
    DrawFigureTitle(canvas, labels, "Pogled na zid – " + std::string(WallTypeNames[input.WallType]));
    labels.Add("t = " + FigureNumber(input.t, 3) + " m", {{15, 34}});

    // At most 540 pixels wide and 320 high, centred in the band from x = 140 to 680.
    TElevation e{};
    e.k = std::min(540 / input.L, 320 / input.H);
    e.W = RoundPixel(input.L * e.k);
    e.Hp = RoundPixel(input.H * e.k);
    e.xL = (540 - e.W) / 2 + 140;
    e.xR = e.xL + e.W;
    e.yB = 115 + e.Hp;
    const TRect wall{e.xL, 115, e.xR, e.yB};

    // Courses of 0,125 m to scale, at least 6 pixels.
    FillMasonry(canvas, wall, RoundPixel(std::max(0.125 * e.k, 6.0)));
    if (input.WallType == wtConfined) PaintTieColumns(canvas, labels, input, e);
    if (input.WallType == wtReinforced) PaintReinforcement(canvas, labels, input, e);
    DrawFrame(canvas, wall);
    DrawGround(canvas, e.xL - 30, e.xR + 30, e.yB);

    for (int i = 0; i <= 10; ++i) {
        const int x = e.xL + RoundPixel(i * e.W / 10.0);
        DrawArrow(canvas, x, 75, x, 113, clBlue);
    }
    canvas.Pen = {clBlue, 2, psSolid};
    canvas.Line(e.xL, 75, e.xR, 75);
    labels.Add(
        "G_{k} = " + FigureNumber(input.Gk, 1) + " kN/m;   Q_{k} = " + FigureNumber(input.Qk, 1) + " kN/m",
        {{e.xL, 51}, {e.xR, 51, TAlign::End}, {TFigureBitmap::FigureWidth - 15, 51, TAlign::End}});

    // The seismic shear is symbolic: its length does not depend on any value.
    DrawArrow(canvas, e.xL - 115, 129, e.xL - 4, 129, clRed);
    labels.Add("V_{Ed}", {{e.xL - 112, 107}, {e.xL - 112, 134}});

    DimensionLineH(canvas, labels, e.xL, e.xR, e.yB + 45, "L = " + FigureNumber(input.L, 2) + " m");
    DimensionLineV(canvas, labels, e.xR + 45, 115, e.yB, "h = " + FigureNumber(input.H, 2) + " m");
    labels.Set();
}

void PaintWallSection(TCanvas& canvas, const TInputData& input) {
    constexpr TColor SlabFill = Rgb(200, 200, 200);
    constexpr TColor Wind = Rgb(0, 140, 0);
    constexpr TColor Moment = Rgb(0, 120, 0);
    constexpr TColor MomentFill = Rgb(210, 240, 210);

    TFigureLabels labels(canvas);
    DrawFigureTitle(canvas, labels, "Vertikalni presjek – vertikalno opterećenje i vjetar");

    // The height always fills 340 pixels; thin walls are widened to 40 pixels.
    const double k = 340 / input.H;
    const int Hp = RoundPixel(input.H * k);
    const int yB = Hp + 100;
    const int tp = RoundPixel(std::max(input.t * k, 40.0));
    const int xL = 380 - tp / 2;
    const int xR = xL + tp;

    canvas.Brush = {bsSolid, SlabFill};
    canvas.Pen = {clBlack, 1, psSolid};
    canvas.Rectangle(xL - 90, 84, xR + 90, 100);
    canvas.Rectangle(xL - 90, yB, xR + 90, yB + 16);
    FillMasonry(canvas, {xL, 100, xR, yB}, 8);
    DrawFrame(canvas, {xL, 100, xR, yB});

    // The eccentricity drawn three times exaggerated, at least 6 pixels and at most 4 pixels
    // inside the face.
    const int xN =
        input.e0 > 0 ? 380 + RoundPixel(std::min(std::max(3 * input.e0 * k, 6.0), tp / 2 - 4.0)) : 380;
    DrawArrow(canvas, xN, 25, xN, 83, clBlue);
    labels.Add("N_{Ed};  e_{0} = " + FigureNumber(input.e0 * 1000, 0) + " mm",
               {{xN + 8, 22}, {xN - 8, 22, TAlign::End}});

    canvas.Pen = {clGray, 1, psDot};
    canvas.Line(380, 60, 380, yB + 30);
    canvas.Pen.Style = psSolid;

    // Wind on the left face at the mid-points of ten equal strips.
    for (int i = 0; i <= 9; ++i) {
        const int y = 100 + RoundPixel((i + 0.5) * Hp / 10);
        DrawArrow(canvas, xL - 95, y, xL - 3, y, Wind);
    }
    canvas.Font.Color = Moment;
    // Left of the arrows, else between the middle two of them.
    labels.Add("w_{Ed}",
               {{xL - 155, 100 + Hp / 2 - 9}, {xL - 50, 100 + Hp / 2, TAlign::Centre, TAlign::Centre}});
    canvas.Font.Color = clBlack;

    // The parabolic wind moment, 90 pixels deep at mid-height.
    const int xm = xR + 110;
    QPoint diagram[43];
    diagram[0] = {xm, 100};
    for (int j = 0; j <= 40; ++j) {
        const double s = j / 40.0;
        diagram[j + 1] = {xm + RoundPixel(360 * s * (1 - s)), 100 + RoundPixel(Hp * s)};
    }
    diagram[42] = {xm, yB};
    canvas.Brush = {bsSolid, MomentFill};
    canvas.Pen = {Moment, 2, psSolid};
    canvas.Polygon(diagram);
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    canvas.Line(xm, 100, xm, yB);
    // Two lines right of the diagram's deepest point when the longer fits on the picture there,
    // else inside the diagram, else above it: both lines at the same place.
    const char* const moment[] = {"M_{Ed,w}", "= w_{Ed}{cdot}h{2}/8"};
    const bool right = xm + 98 + MarkupTextOut(canvas, 0, 0, moment[1], false) < canvas.Width();
    for (int line = 0; line < 2; ++line) {
        std::vector<TPlace> places{{xm + 6, 100 + Hp / 2 - 18 + 20 * line}, {xm, 58 + 20 * line}};
        if (right) places.insert(places.begin(), {xm + 98, 100 + Hp / 2 - 18 + 20 * line});
        labels.Add(moment[line], std::move(places));
    }

    DimensionLineV(canvas, labels, 60, 100, yB, "h = " + FigureNumber(input.H, 2) + " m");
    DimensionLineH(canvas, labels, xL, xR, yB + 55, "t = " + FigureNumber(input.t, 3) + " m");
    labels.Set();
}

}  // namespace velmaro
