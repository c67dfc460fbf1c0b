#pragma once

#include <functional>
#include <string>

#include "draw/figure_jpeg.h"
#include "input/wall_input.h"
#include "report/report.h"

namespace velmaro {

// Where the figures of a calculation go: called once for each figure, in figure order, with
// the path of its file and the painting of the figure, which holds only during the call.
// DrawFigureFile paints the figure on a new figure bitmap and writes the JPEG file; a
// benchmark keeps the bitmaps or skips the figures to time the calculation alone.
using TFigureWriter =
    std::function<void(const std::string& path, const std::function<void(TCanvas&)>& paint)>;

// The whole design calculation of one wall: appends every report item to `report` and
// writes the figure files into `folder` (which ends with a path delimiter and exists)
// through `writeFigure`. Raises an error when the calculation cannot be carried out;
// `report` then holds the items written so far, and the figure files in the folder are
// those of before the call.
void CalculateWall(const TInputData& input, TReport& report, const std::string& folder,
                   const TFigureWriter& writeFigure = DrawFigureFile);

}  // namespace velmaro
