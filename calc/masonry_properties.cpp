#include "calc/masonry_properties.h"

#include <algorithm>
#include <cmath>

namespace velmaro {

double CharacteristicStrength(double K, double fb, double fm) {
    return K * std::pow(fb, 0.7) * std::pow(fm, 0.3);
}

double DesignStrength(double fk, double gammaM) {
    return fk / gammaM;
}

double SeismicPartialFactor(double gammaM) {
    return std::max(2.0 / 3.0 * gammaM, 1.5);
}

double ElasticModulus(double KE, double fk) {
    return KE * fk;
}

double DesignYieldStrength(double fyk, double gammaS) {
    return fyk / gammaS;
}

}  // namespace velmaro
