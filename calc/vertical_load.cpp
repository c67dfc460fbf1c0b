#include "calc/vertical_load.h"

namespace velmaro {

double EffectiveHeight(double rhoN, double h) {
    return rhoN * h;
}

double InitialEccentricity(double hef) {
    return hef / 450;
}

double WallSelfWeight(double gammaW, double t, double h) {
    return gammaW * t * h;
}

}  // namespace velmaro
