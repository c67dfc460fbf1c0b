// The painting of each figure a calculation requests.
#pragma once

#include "calc/figure_request.h"

namespace velmaro {

class TCanvas;

// Paints the figure `data` describes on `canvas`, a new figure bitmap's.
void PaintFigure(TCanvas& canvas, const TFigureData& data);

}  // namespace velmaro
