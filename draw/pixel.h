// Conversion of real numbers to whole pixels (and whole font points) for the figures, and to
// the numbers written on them.
#pragma once

#include <string>

namespace velmaro {

// Largest magnitude of a converted value. Figures live on a canvas of a few hundred pixels;
// anything farther out than this comes from absurd input. The bound keeps every integer sum
// of pixel values far from overflow and within the rasteriser's fixed-point range.
constexpr int MaxPixelMagnitude = 1'000'000;

// The nearest integer to `value`, ties to even. Raises an error whose Croatian message is
// the reason, "vrijednost izvan opsega koji slika može prikazati", when `value` is not finite
// or its magnitude exceeds MaxPixelMagnitude; DrawFigureFile names the figure in front of it.
int RoundPixel(double value);

// A number written on a figure: FormatFixed of `value` with `decimals` decimals. Raises the
// error of RoundPixel when `value` is not finite, so that no figure shows NAN or INF.
std::string FigureNumber(double value, int decimals);

}  // namespace velmaro
