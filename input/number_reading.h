#pragma once

#include <optional>
#include <string_view>

namespace velmaro {

// Reads a number as typed on the input sheet: blanks and control characters around it
// are ignored, and both "," and "." are the decimal separator. Accepted: an optional
// sign, digits with at most one decimal separator, an optional exponent (E or e, an
// optional sign, digits). Anything else, and values out of the range of a double, give
// no number.
std::optional<double> ReadNumber(std::string_view text);

// The text without leading and trailing blanks and control characters.
std::string_view TrimBlanks(std::string_view text);

}  // namespace velmaro
