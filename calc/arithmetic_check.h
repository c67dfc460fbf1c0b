#pragma once

#include <string_view>

namespace velmaro {

// Clears the floating-point exception flags.
void StartArithmeticCheck();

// Raises an error naming `section` when a division by zero, an overflow or an invalid
// operation has happened since the last check, then clears the flags.
void CheckArithmetic(std::string_view section);

}  // namespace velmaro
