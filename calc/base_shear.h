// The design spectrum, the fundamental period and the base shear of the building by the
// lateral force method of EN 1998-1, 4.3.3.2.
#pragma once

namespace velmaro {

// Design ground acceleration a_g = gamma_I · a_gR, in g (EN 1998-1, 3.2.1(3)).
double DesignGroundAcceleration(double gammaI, double agR);

}  // namespace velmaro
