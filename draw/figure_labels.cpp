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

// A label's text measured once in its font: its advance width, the height of its line and the
// box of its glyphs with its top-left corner at (0, 0) [px].
struct TExtent {
    int Width;
    int Height;
    TRect Box;
};

TExtent Measure(TCanvas& canvas, std::string_view text) {
    return {MarkupTextOut(canvas, 0, 0, text, false), canvas.TextHeight(), MarkupTextBox(canvas, 0, 0, text)};
}

TRect Translated(const TRect& r, QPoint by) {
    return {r.Left + by.x(), r.Top + by.y(), r.Right + by.x(), r.Bottom + by.y()};
}

// The top-left corner of the text standing at `place`.
QPoint Corner(const TExtent& extent, const TPlace& place) {
    int x = place.X;
    if (place.H == TAlign::Centre) x -= (extent.Width + 1) / 2;
    if (place.H == TAlign::End) x -= extent.Width;
    int y = place.Y;
    if (place.V == TAlign::Centre) y -= (extent.Height + 1) / 2;
    if (place.V == TAlign::End) y -= extent.Height;
    return {x, y};
}

// The shift that moves the span from low to high onto 0 to extent as far as it fits.
int ShiftOnto(int low, int high, int extent) {
    if (low < 0) return -low;
    if (high > extent) return std::max(extent - high, -low);
    return 0;
}

// Where a label stands (the top-left corner of its text) and how it fits there.
struct TSpot {
    QPoint Corner;
    TFit Fit;
};

// The first of the places where the label fits; else the first place moved onto the picture.
TSpot Choose(const TCanvas& canvas, const TExtent& extent, const std::vector<TPlace>& places) {
    for (const TPlace& place : places) {
        const QPoint corner = Corner(extent, place);
        const TFit fit = Fit(canvas, Translated(extent.Box, corner));
        if (fit != TFit::Blocked) return {corner, fit};
    }
    const QPoint corner = Corner(extent, places.front());
    const TRect box = Translated(extent.Box, corner);
    return {corner + QPoint(ShiftOnto(box.Left, box.Right, canvas.Width()),
                            ShiftOnto(box.Top, box.Bottom, canvas.Height())),
            TFit::Blocked};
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
        const TExtent extent = Measure(FCanvas, label.Text);
        const TSpot spot = Choose(FCanvas, extent, label.Places);
        const TRect box = Translated(extent.Box, spot.Corner);
        const bool halo = spot.Fit != TFit::Free;
        if (halo) {
            FCanvas.Brush = {bsSolid, clWhite};
            FCanvas.FillRect(Inflated(box, LabelClearance));
        }
        DrawMarkupText(FCanvas, spot.Corner.x(), spot.Corner.y(), label.Text);
        FCanvas.AddLabel({box, halo, FCanvas.Strokes().size()});
    }
    FQueue.clear();
    FCanvas.Font = font;
    FCanvas.Brush = brush;
}

}  // namespace velmaro
