// The horizontal design response spectrum of EN 1998-1 (type 1) with the building's period.
#pragma once

namespace velmaro {

class TCanvas;

// S_d(T) from 0 to 4 s with the corner periods T_B, T_C, T_D and the point (T_1, S_d(T_1)).
// a_g and the ordinates in g, periods in s.
void PaintSpectrum(TCanvas& canvas, double ag, double S, double TB, double TC, double TD, double q, double T1,
                   double SdT1);

}  // namespace velmaro
