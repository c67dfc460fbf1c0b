#pragma once

#include "input/parameter_sheet.h"
#include "input/wall_input.h"

namespace velmaro {

// Reads every field in sheet order, then validates the record; raises an error with the
// message of the first failure.
TInputData ReadInput(ParameterSheet& sheet);

// Writes the preset behaviour factor of `wallType` into the entry "q".
void PresetBehaviourFactor(ParameterSheet& sheet, TWallType wallType);

}  // namespace velmaro
