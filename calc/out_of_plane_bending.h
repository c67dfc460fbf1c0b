// Sub-section 3.6 of the report: bending of the wall about its own plane under the wind,
// for a vertically spanning strip of width b = 1,0 m.
#pragma once

namespace velmaro {

class TCalcContext;

// Sub-section 3.6: the design wind moment, the moment resistance of the masonry
// (unreinforced and confined walls) or of the reinforced section, and the check.
void WriteOutOfPlaneBending(TCalcContext& ctx);

}  // namespace velmaro
