// Plausibility of an input that reads: warnings, never errors, for a point that is more
// likely a thousands separator and for values outside the usual range of the parameter help.
#pragma once

#include <vector>

#include "input/parameter_sheet.h"
#include "input/wall_input.h"

namespace velmaro {

// The warnings for the sheet's readable numbers in the groups that apply to its wall type,
// in sheet order; at most one per field.
std::vector<TInputWarning> InputWarnings(const ParameterSheet& sheet);

}  // namespace velmaro
