#pragma once

#include <string>

namespace velmaro {

// Fixed-decimal text of `value` with `decimals` digits after the decimal comma. The value
// is expanded to 18 significant digits and cut to the requested decimals, never to more
// than 15 significant digits; a first dropped digit of 5 or more rounds away from zero.
// A value that rounds to zero has no sign. From 10^15 on, the general (exponent) form is
// written instead. Non-finite values give "NAN", "INF" or "-INF".
std::string FormatFixed(double value, int decimals);

}  // namespace velmaro
