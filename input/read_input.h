#pragma once

#include "input/parameter_sheet.h"
#include "input/wall_input.h"

namespace velmaro {

// Reads every field in sheet order, then validates the record; raises an error with the
// message of the first failure.
TInputData ReadInput(ParameterSheet& sheet);

// The wall type of the sheet's wall-type index: an index outside the three types reads as
// unreinforced masonry.
TWallType WallTypeOf(int index);

// Writes the preset behaviour factor of the sheet's wall type (as WallTypeOf reads it) into
// the entry "q".
void PresetBehaviourFactor(ParameterSheet& sheet);

// A click on the wall type `index` of a sheet without a window, as on the window's radio
// buttons: the sheet's wall type, then its preset behaviour factor.
void ClickWallType(MapSheet& sheet, int index);

}  // namespace velmaro
