// Section 3 of the report up to sub-section 3.5: the wall under vertical load and wind
// perpendicular to its plane, per metre of its length. Compression resistance at the top,
// at mid-height and at the base for three combinations of actions.
#pragma once

namespace velmaro {

class TCalcContext;

// Partial factor of the wind in the combinations that carry it (EN 1990, 6.4.3.2, expression 6.10).
constexpr double WindPartialFactor = 1.5;

// Share of the thickness the eccentricity of the load at the top may reach while a wall
// restrained by reinforced concrete floors keeps rho_2 = 0,75 (EN 1996-1-1, 5.5.1.2).
constexpr double EccentricTopShare = 0.25;

// Whether the load at the top, eccentric by e_0 [m], is more eccentric than 0,25·t
// (EN 1996-1-1, 5.5.1.2); the sign of e_0 gives only its side.
bool EccentricTop(double e0, double t);

// Height reduction factor used: the input rho_n, but at least 1,0 where the load at the top
// is more eccentric than 0,25·t (EN 1996-1-1, 5.5.1.2).
double HeightReductionFactor(double rhoN, double e0, double t);

// Effective height h_ef = rho_n · h [m] (EN 1996-1-1, 5.5.1.2).
double EffectiveHeight(double rhoN, double h);

// Slenderness ratio h_ef / t_ef (EN 1996-1-1, 5.5.1.4).
double Slenderness(double hef, double tef);

// Initial eccentricity e_init = h_ef / 450 [m] (EN 1996-1-1, 5.5.1.1(4)).
double InitialEccentricity(double hef);

// Self-weight of the wall per metre of its length [kN/m]; the unit weight in kN/m³.
double WallSelfWeight(double unitWeight, double t, double h);

// Unfactored self-weight of the upper half of the wall, carried at mid-height [kN/m].
double SelfWeightAboveMidHeight(double Gw);

// Moment of a uniform wind pressure at mid-span of the wall, simply supported at top and
// bottom [kNm/m]; gammaWind the partial factor of the wind, w_k in kN/m², h in m.
double WindMoment(double gammaWind, double wk, double h);

// Section 3 up to 3.5: the head text, 3.1 effective height, slenderness and initial
// eccentricity, 3.2 the combinations, and 3.3 to 3.5 the checks of K1, K2 and K3.
void WriteVerticalLoad(TCalcContext& ctx);

}  // namespace velmaro
