// The vertical-load and wind checks of the wall per metre of its length.
#pragma once

namespace velmaro {

// Effective height h_ef = rho_n · h [m] (EN 1996-1-1, 5.5.1.2).
double EffectiveHeight(double rhoN, double h);

// Initial eccentricity e_init = h_ef / 450 [m] (EN 1996-1-1, 5.5.1.1(4)).
double InitialEccentricity(double hef);

// Self-weight of the wall per metre of its length [kN/m].
double WallSelfWeight(double gammaW, double t, double h);

}  // namespace velmaro
