#include "draw/pixel.h"

#include <cmath>
#include <stdexcept>

namespace velmaro {

int RoundPixel(double value) {
    const double rounded = std::nearbyint(value);
    // The negated test also catches NaN, which compares false with everything.
    if (!(std::fabs(rounded) <= MaxPixelMagnitude)) {
        throw std::runtime_error("Slika se ne može nacrtati: vrijednost izvan opsega.");
    }
    return static_cast<int>(rounded);
}

}  // namespace velmaro
