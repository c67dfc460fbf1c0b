#include "calc/working_values.h"

namespace velmaro {

TWorkingValues ComputeWorkingValues(const TInputData& in) {
    TWorkingValues w;
    w.t = in.t;
    w.L = in.L;
    w.h = in.H;
    w.CarriesReinforcement = in.WallType == wtReinforced || in.WallType == wtConfined;
    return w;
}

}  // namespace velmaro
