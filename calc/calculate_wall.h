#pragma once

#include "calc/figure_request.h"
#include "input/wall_input.h"
#include "report/report.h"

namespace velmaro {

// The whole design calculation of one wall: appends every report item to `report` and
// hands each figure to `figures`, committing them once every section has been written.
// Raises an error when the calculation cannot be carried out; `report` then holds the items
// written so far, and `figures` is left uncommitted.
void CalculateWall(const TInputData& input, TReport& report, TFigureSink& figures);

}  // namespace velmaro
