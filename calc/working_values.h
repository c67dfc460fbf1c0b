// Values derived from the input once, before the report is written, and shared by the
// sections of the calculation.
#pragma once

#include "input/wall_input.h"

namespace velmaro {

struct TWorkingValues {
    double t = 0;                       // thickness [m]
    double L = 0;                       // length [m]
    double h = 0;                       // clear height [m]
    bool CarriesReinforcement = false;  // reinforced or confined wall
};

TWorkingValues ComputeWorkingValues(const TInputData& input);

}  // namespace velmaro
