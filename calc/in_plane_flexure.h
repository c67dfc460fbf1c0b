// In-plane flexural resistance of the wall under the seismic axial force (EN 1996-1-1,
// 6.6.1 for reinforced and 6.9.1 for confined masonry).
#pragma once

#include "calc/calc_context.h"

namespace velmaro {

// Sub-section 4.5: M_Rd against M_Ed, with the base-stress figure of an unreinforced wall
// or the force-equilibrium figure of a reinforced or confined one.
void WriteInPlaneFlexure(TCalcContext& ctx);

}  // namespace velmaro
