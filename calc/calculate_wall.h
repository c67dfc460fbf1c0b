#pragma once

#include <string>

#include "input/wall_input.h"
#include "report/report.h"

namespace velmaro {

// The whole design calculation of one wall: appends every report item to `report` and
// writes the figure files into `folder` (which ends with a path delimiter and exists).
// Raises an error when the calculation cannot be carried out; `report` then holds the
// items written so far, and the figure files in the folder are those of before the call.
void CalculateWall(const TInputData& input, TReport& report, const std::string& folder);

}  // namespace velmaro
