// Section 4 of the report opens with the detailing rules a masonry wall must meet to be
// used as a seismic wall (EN 1998-1, 9.5 and table 9.2).
#pragma once

#include "calc/calc_context.h"

namespace velmaro {

// The heading of section 4 and sub-section 4.1: one requirement check per rule that
// applies to the wall type.
void WriteSeismicDetailing(TCalcContext& ctx);

}  // namespace velmaro
