// Ground types and the horizontal design spectrum of EN 1998-1 (type 1), in units of g.
#pragma once

namespace velmaro {

// Soil factor and corner periods of a ground type (EN 1998-1, 3.2.2.2, table 3.2, type 1).
struct TSoilParameters {
    double S = 0;
    double TB = 0;  // [s]
    double TC = 0;  // [s]
    double TD = 0;  // [s]
};

// The parameters of ground type `index` (0..4 for A..E); any other index gives ground type A.
TSoilParameters SoilParameters(int index);

// The branch of the design spectrum a period T lies on; each corner period belongs to the
// lower branch (EN 1998-1, 3.2.2.5(4)).
enum TSpectrumBranch {
    sbRising,      // T <= T_B
    sbPlateau,     // T_B < T <= T_C
    sbDescending,  // T_C < T <= T_D
    sbLongPeriod,  // T > T_D
};

TSpectrumBranch SpectrumBranch(double T, double TB, double TC, double TD);

// Design spectral ordinate S_d(T) for elastic analysis with behaviour factor q, in g
// (EN 1998-1, 3.2.2.5, expressions 3.13 to 3.16, with beta = 0,2). a_g is the design
// ground acceleration in g.
double DesignSpectrum(double T, double ag, double S, double TB, double TC, double TD, double q);

}  // namespace velmaro
