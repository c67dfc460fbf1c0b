// A figure's labels, set last in free space: each label names the places it may stand, best
// first, and takes the first whose box lies on the picture and meets no stroke and no other
// label. Background strokes (masonry joints, grid lines) do not keep a label away: it covers
// them on a white halo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/canvas.h"

namespace velmaro {

enum class TAlign { Start, Centre, End };

// A place for a label: the point (X, Y) and where on the label it lies. Horizontally Start
// is the text's left end, End its right end; vertically Start is the top of the text (where
// DrawMarkupText puts y), End the bottom of its line (top + TCanvas::TextHeight).
struct TPlace {
    int X = 0;
    int Y = 0;
    TAlign H = TAlign::Start;
    TAlign V = TAlign::Start;
};

// Clearance between a label's glyphs and any stroke or other label, and the margin of its
// halo [px].
constexpr int LabelClearance = 2;

// The labels of one figure, queued while its shapes are drawn and set by Set once they all
// are, so that every label knows every stroke.
class TFigureLabels {
  public:
    explicit TFigureLabels(TCanvas& canvas) : FCanvas(canvas) {}
    TFigureLabels(const TFigureLabels&) = delete;
    TFigureLabels& operator=(const TFigureLabels&) = delete;

    // Queues the markup text in the canvas's current font, to stand at the first free one of
    // `places` (at least one).
    void Add(std::string_view text, std::vector<TPlace> places);

    // Sets the queued labels in the order they were added, each in the first of its places that
    // lies on the picture and whose glyphs come no nearer than LabelClearance to a foreground
    // stroke or a label set before; on a white halo where background strokes pass. When no
    // place is free, the label stands at its first place, moved onto the picture, on a halo.
    // Each label set is recorded on the canvas (TCanvas::Labels). Leaves the font and the brush
    // as they were.
    void Set();

  private:
    struct TLabel {
        std::string Text;
        TFont Font;
        std::vector<TPlace> Places;
    };

    TCanvas& FCanvas;
    std::vector<TLabel> FQueue;
};

}  // namespace velmaro
