#include "calc/base_shear.h"

namespace velmaro {

double DesignGroundAcceleration(double gammaI, double agR) {
    return gammaI * agR;
}

}  // namespace velmaro
