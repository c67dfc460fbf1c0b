#include "calc/working_values.h"

#include "calc/base_shear.h"
#include "calc/masonry_properties.h"
#include "calc/vertical_load.h"

namespace velmaro {

TWorkingValues ComputeWorkingValues(const TInputData& in) {
    TWorkingValues w;
    w.t = in.t;
    w.L = in.L;
    w.h = in.H;
    w.gammaM = in.gM;
    w.CarriesReinforcement = in.WallType == wtReinforced || in.WallType == wtConfined;
    w.fk = CharacteristicStrength(in.K, in.fb, in.fm);
    w.fd = DesignStrength(w.fk, w.gammaM);
    w.gammaMs = SeismicPartialFactor(w.gammaM);
    w.fds = DesignStrength(w.fk, w.gammaMs);
    w.E = ElasticModulus(in.KE, w.fk);
    w.fyd = DesignYieldStrength(in.fyk, in.gs);
    w.hef = EffectiveHeight(in.rhoN, w.h);
    w.slenderness = Slenderness(w.hef, w.t);
    w.einit = InitialEccentricity(w.hef);
    w.Gw = WallSelfWeight(in.gw, w.t, w.h);
    w.soil = SoilParameters(in.soil);
    w.ag = DesignGroundAcceleration(in.gI, in.agR);
    return w;
}

}  // namespace velmaro
