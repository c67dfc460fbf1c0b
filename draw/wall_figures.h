// The wall as the user described it: its elevation and its vertical section.
#pragma once

#include "input/wall_input.h"

namespace velmaro {

class TCanvas;

// The elevation to scale: masonry, the reinforcement or tie-columns of the wall type, the
// vertical load along the top, the seismic shear and the dimensions L and h.
void PaintWallView(TCanvas& canvas, const TInputData& input);

// The vertical section between two floor slabs: the eccentric vertical load, the wind on one
// face with its moment diagram, and the dimensions h and t.
void PaintWallSection(TCanvas& canvas, const TInputData& input);

}  // namespace velmaro
