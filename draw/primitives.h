// The drawing primitives the figures are composed of. Each sets the canvas attributes it
// needs at its start and leaves the canvas as its comment says.
#pragma once

#include <string_view>

#include "draw/canvas.h"
#include "draw/figure_labels.h"

namespace velmaro {

// An arrow from the tail (x1, y1) to the tip (x2, y2): a line 2 pixels wide and a filled
// head 10 pixels long with a half-angle of 0,4 rad. Leaves the pen solid in `color`,
// width 1, and the brush clear.
void DrawArrow(TCanvas& canvas, int x1, int y1, int x2, int y2, TColor color);

// A horizontal dimension line from x1 to x2 at y with end ticks and oblique marks, and its
// markup label queued on `labels`: centred above the line, else slid along it, else above
// clear of the ticks, beside either end or below. Leaves the pen solid black, width 1.
void DimensionLineH(TCanvas& canvas, TFigureLabels& labels, int x1, int x2, int y, std::string_view label);

// A vertical dimension line at x from y1 to y2 with end ticks and oblique marks, and its
// markup label queued on `labels`: to its right at mid-height, else to its left. Leaves the
// pen solid black, width 1.
void DimensionLineV(TCanvas& canvas, TFigureLabels& labels, int x, int y1, int y2, std::string_view label);

// Ground: a line 2 pixels wide from x1 to x2 at y, hatched below every 10 pixels. Leaves
// the pen solid black, width 1.
void DrawGround(TCanvas& canvas, int x1, int x2, int y);

// Masonry in running bond: courses `courseHeight` pixels high (at least 4), bricks three
// courses long, staggered by half a brick, cut at the rectangle's edges. Leaves the pen
// solid RGB(196,150,110), width 1, and the brush clear.
void FillMasonry(TCanvas& canvas, const TRect& rect, int courseHeight);

// A frame 2 pixels wide centred on the edges of the rectangle, its right and bottom edge
// included. Leaves the pen solid black, width 2, and the brush clear.
void DrawFrame(TCanvas& canvas, const TRect& rect);

// The figure's title queued on `labels`, in bold at (15, 12) in the current font. Leaves the
// font regular.
void DrawFigureTitle(TCanvas& canvas, TFigureLabels& labels, std::string_view title);

}  // namespace velmaro
