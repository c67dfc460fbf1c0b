// The wall's share of the base shear and its in-plane shear resistance (EN 1996-1-1,
// 6.2 for unreinforced and confined masonry, 6.7.2 for reinforced masonry).
#pragma once

#include "calc/calc_context.h"

namespace velmaro {

// Mean compressive stress of an axial force N [kN] on a length [m] of a wall of
// thickness t [m], in N/mm².
double MeanCompressiveStress(double N, double t, double length);

// Whether a resultant at eccentricity e [m] keeps the whole length L [m] of the base in
// compression (the middle third).
bool WholeBaseCompressed(double e, double L);

// Compressed length 3·(L/2 - e) of a base under a triangular stress block [m], never
// negative; for a resultant outside the middle third.
double CrackedCompressedLength(double e, double L);

// Whether the base has no compressed part: no compressive axial force N_Ed [kN], or a
// resultant at or beyond the wall's end, where 3·(L/2 - e) is not positive (to within a
// micrometre) (EN 1996-1-1, 6.2).
bool ResultantOutsideBase(double NEd, double e, double L);

// Sub-section 4.3: V_Ed, h_0, M_Ed and N_Ed in the seismic design situation, handed on in
// the context.
void WriteSeismicWallForces(TCalcContext& ctx);

// Sub-section 4.4: the in-plane shear resistance and its check.
void WriteInPlaneShear(TCalcContext& ctx);

}  // namespace velmaro
