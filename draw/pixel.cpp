#include "draw/pixel.h"

#include <cmath>
#include <stdexcept>

#include "report/format_fixed.h"

namespace velmaro {
namespace {

[[noreturn]] void RaiseOutOfRange() {
    throw std::runtime_error("vrijednost izvan opsega koji slika može prikazati");
}

}  // namespace

int RoundPixel(double value) {
    const double rounded = std::nearbyint(value);
    // The negated test also catches NaN, which compares false with everything.
    if (!(std::fabs(rounded) <= MaxPixelMagnitude)) RaiseOutOfRange();
    return static_cast<int>(rounded);
}

std::string FigureNumber(double value, int decimals) {
    if (!std::isfinite(value)) RaiseOutOfRange();
    return FormatFixed(value, decimals);
}

}  // namespace velmaro
