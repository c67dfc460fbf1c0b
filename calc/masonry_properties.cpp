#include "calc/masonry_properties.h"

#include <algorithm>
#include <cmath>

#include "calc/calc_context.h"
#include "report/format_fixed.h"

namespace velmaro {
namespace {

// The seismic factor is two thirds of gamma_M, but not below this (EN 1998-1, 9.6(3)).
constexpr double MinimumSeismicPartialFactor = 1.5;

// Two thirds of gamma_M before the lower bound, which the report shows beside it.
double TwoThirdsPartialFactor(double gammaM) {
    return 2.0 / 3.0 * gammaM;
}

}  // namespace

double CharacteristicStrength(double K, double fb, double fm) {
    return K * std::pow(fb, 0.7) * std::pow(fm, 0.3);
}

double DesignStrength(double fk, double gammaM) {
    return fk / gammaM;
}

double SeismicPartialFactor(double gammaM) {
    return std::max(TwoThirdsPartialFactor(gammaM), MinimumSeismicPartialFactor);
}

double ElasticModulus(double KE, double fk) {
    return KE * fk;
}

double DesignYieldStrength(double fyk, double gammaS) {
    return fyk / gammaS;
}

void WriteMasonryProperties(TCalcContext& ctx) {
    const TInputData& in = ctx.In;
    const TWorkingValues& w = ctx.W;
    TReport& r = ctx.Report;
    r.AddHeading1("2. Proračunske karakteristike ziđa");

    r.AddText("Karakteristična tlačna čvrstoća ziđa za mort opće namjene (HRN EN 1996-1-1, izraz 3.1):");
    r.AddFormula("f_{k} = K{cdot}f_{b}^{0,7}{cdot}f_{m}^{0,3} = " + FormatFixed(in.K, 2) + "{cdot}" +
                 FormatFixed(in.fb, 2) + "^{0,7}{cdot}" + FormatFixed(in.fm, 2) +
                 "^{0,3} = " + FormatFixed(w.fk, 3) + " N/mm{2}");

    r.AddText("Proračunska tlačna čvrstoća (stalna i prolazna proračunska situacija):");
    r.AddFormula("f_{d} = f_{k}/{gamma}_{M} = " + FormatFixed(w.fk, 3) + "/" + FormatFixed(w.gammaM, 2) +
                 " = " + FormatFixed(w.fd, 3) + " N/mm{2}");

    r.AddText("Parcijalni koeficijent za potresnu proračunsku situaciju (HRN EN 1998-1, 9.6(3)):");
    r.AddFormula("{gamma}_{M,s} = max(2/3{cdot}{gamma}_{M}; 1,5) = max(" +
                 FormatFixed(TwoThirdsPartialFactor(w.gammaM), 2) + "; 1,50) = " + FormatFixed(w.gammaMs, 2));
    r.AddFormula("f_{d,s} = f_{k}/{gamma}_{M,s} = " + FormatFixed(w.fk, 3) + "/" + FormatFixed(w.gammaMs, 2) +
                 " = " + FormatFixed(w.fds, 3) + " N/mm{2}");

    r.AddText("Kratkotrajni sekantni modul elastičnosti (HRN EN 1996-1-1, 3.7.2):");
    r.AddFormula("E = K_{E}{cdot}f_{k} = " + FormatFixed(in.KE, 0) + "{cdot}" + FormatFixed(w.fk, 3) + " = " +
                 FormatFixed(w.E, 0) + " N/mm{2}");

    if (w.CarriesReinforcement) {
        r.AddFormula("f_{yd} = f_{yk}/{gamma}_{s} = " + FormatFixed(in.fyk, 0) + "/" + FormatFixed(in.gs, 2) +
                     " = " + FormatFixed(w.fyd, 1) + " N/mm{2}");
    }
}

}  // namespace velmaro
