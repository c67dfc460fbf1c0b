#include "draw/figure_labels.h"

#include <algorithm>
#include <utility>

#include "draw/markup_text.h"

namespace velmaro {
namespace {

// How a label fits at a place.
enum class TFit { Free, OnHalo, Blocked };

TRect Inflated(const TRect& r, int by) {
    return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by};
}

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool OnPicture(const TCanvas& canvas, const TRect& r) {
    return r.Left >= 0 && r.Top >= 0 && r.Right <= canvas.Width() && r.Bottom <= canvas.Height();
}

// Whether the pixels a stroke paints reach into the rectangle: the segment between the pixel
// centres, widened by half the pen on every side, clipped to it (Liang–Barsky). A stroke
// that only touches an edge stays outside.
bool Meets(const TRect& r, const TStroke& s) {
    constexpr double Touch = 1e-9;
    const double half = s.Width / 2.0 - Touch;
    const double x0 = s.From.x() + 0.5;
    const double y0 = s.From.y() + 0.5;
    const double dx = s.To.x() - s.From.x();
    const double dy = s.To.y() - s.From.y();
    double t0 = 0;
    double t1 = 1;
    // Each side as p·t ≤ q.
    const std::pair<double, double> sides[] = {{-dx, x0 - (r.Left - half)},
                                               {dx, (r.Right + half) - x0},
                                               {-dy, y0 - (r.Top - half)},
                                               {dy, (r.Bottom + half) - y0}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0) return false;
            continue;
        }
        const double t = q / p;
        if (p < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

TFit Fit(const TCanvas& canvas, const TRect& box) {
    if (!OnPicture(canvas, box)) return TFit::Blocked;
    const TRect zone = Inflated(box, LabelClearance);
    for (const TLabelBox& label : canvas.Labels()) {
        if (Overlap(zone, label.Box)) return TFit::Blocked;
    }
    TFit fit = TFit::Free;
    for (const TStroke& stroke : canvas.Strokes()) {
        if (!Meets(zone, stroke)) continue;
        if (!stroke.Background) return TFit::Blocked;
        fit = TFit::OnHalo;
    }
    return fit;
}

// The top-left corner of the markup text standing at `place` in the canvas's font.
QPoint Corner(TCanvas& canvas, std::string_view text, const TPlace& place) {
    const int width = MarkupTextOut(canvas, 0, 0, text, false);
    const int height = canvas.TextHeight();
    int x = place.X;
    if (place.H == TAlign::Centre) x -= (width + 1) / 2;
    if (place.H == TAlign::End) x -= width;
    int y = place.Y;
    if (place.V == TAlign::Centre) y -= (height + 1) / 2;
    if (place.V == TAlign::End) y -= height;
    return {x, y};
}

// The shift that moves the box onto the picture as far as it fits, along one axis.
int ShiftOnto(int low, int high, int extent) {
    if (low < 0) return -low;
    if (high > extent) return std::max(extent - high, -low);
    return 0;
}

}  // namespace

void TFigureLabels::Add(std::string_view text, std::vector<TPlace> places) {
    FQueue.push_back({std::string(text), FCanvas.Font, std::move(places)});
}

void TFigureLabels::Set() {
    const TFont font = FCanvas.Font;
    const TBrush brush = FCanvas.Brush;
    for (const TLabel& label : FQueue) {
        FCanvas.Font = label.Font;
        QPoint corner;
        TRect box;
        TFit fit = TFit::Blocked;
        for (const TPlace& place : label.Places) {
            corner = Corner(FCanvas, label.Text, place);
            box = MarkupTextBox(FCanvas, corner.x(), corner.y(), label.Text);
            fit = Fit(FCanvas, box);
            if (fit != TFit::Blocked) break;
        }
        if (fit == TFit::Blocked) {
            corner = Corner(FCanvas, label.Text, label.Places.front());
            box = MarkupTextBox(FCanvas, corner.x(), corner.y(), label.Text);
            const QPoint shift(ShiftOnto(box.Left, box.Right, FCanvas.Width()),
                               ShiftOnto(box.Top, box.Bottom, FCanvas.Height()));
            corner += shift;
            box = {box.Left + shift.x(), box.Top + shift.y(), box.Right + shift.x(), box.Bottom + shift.y()};
        }
        const bool halo = fit != TFit::Free;
        if (halo) {
            FCanvas.Brush = {bsSolid, clWhite};
            FCanvas.FillRect(Inflated(box, LabelClearance));
        }
        DrawMarkupText(FCanvas, corner.x(), corner.y(), label.Text);
        FCanvas.AddLabel({box, halo, FCanvas.Strokes().size()});
    }
    FQueue.clear();
    FCanvas.Font = font;
    FCanvas.Brush = brush;
}

}  // namespace velmaro
