#pragma once

#include "input/parameter_sheet.h"
#include "input/wall_input.h"

namespace velmaro {

// Reads every field in sheet order, then validates the record; raises a TInputError with
// the message of the first failure, naming its fields. Unusual values that read go into
// the record's warnings.
TInputData ReadInput(ParameterSheet& sheet);

// The preset behaviour factor of `wallType` (EN 1998-1, 9.3, table 9.1).
double BehaviourFactor(TWallType wallType);

// Writes the preset behaviour factor of `wallType` into the entry "q".
void PresetBehaviourFactor(ParameterSheet& sheet, TWallType wallType);

}  // namespace velmaro
