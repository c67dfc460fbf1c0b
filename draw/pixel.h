// Conversion of real numbers to whole pixels (and whole font points) for the figures.
#pragma once

namespace velmaro {

// Largest magnitude of a converted value. Figures live on a canvas of a few hundred pixels;
// anything farther out than this comes from absurd input. The bound keeps every integer sum
// of pixel values far from overflow and within the rasteriser's fixed-point range.
constexpr int MaxPixelMagnitude = 1'000'000;

// The nearest integer to `value`, ties to even. Raises an error with a Croatian message
// when `value` is not finite or its magnitude exceeds MaxPixelMagnitude.
int RoundPixel(double value);

}  // namespace velmaro
