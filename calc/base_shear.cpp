#include "calc/base_shear.h"

#include <cmath>
#include <string>

#include "input/design_spectrum.h"
#include "input/wall_input.h"
#include "report/formula_text.h"

namespace velmaro {
namespace {

// Fundamental period T_1 = C_t · H^(3/4) of a building up to 40 m high [s]; H in m
// (EN 1998-1, 4.3.3.2.2(3), expression 4.6).
double FundamentalPeriod(double Ct, double H) {
    return Ct * std::pow(H, 0.75);
}

// Correction factor lambda: 0,85 for T_1 <= 2·T_C and more than two storeys, else 1,0
// (EN 1998-1, 4.3.3.2.2(1)).
double CorrectionFactor(double T1, double TC, int storeys) {
    return 2 * TC >= T1 && storeys > 2 ? 0.85 : 1.0;
}

// Base shear F_b = S_d(T_1) · lambda · W [kN]; S_d in g, W the seismic weight in kN
// (EN 1998-1, 4.3.3.2.2(1), expression 4.5).
double BaseShear(double Sd, double lambda, double W) {
    return Sd * lambda * W;
}

// The line of the spectrum branch T_1 lies on; only the plateau carries its numbers.
std::string SpectrumBranchText(TSpectrumBranch branch, double ag, double S, double q) {
    switch (branch) {
        case sbRising:
            return "T_{1} {le} T_{B}:   S_{d} = a_{g}{cdot}S{cdot}[2/3 + T_{1}/T_{B}{cdot}(2,5/q - 2/3)]";
        case sbPlateau:
            return FormulaText(
                "T_{B} < T_{1} {le} T_{C}:   S_{d} = a_{g}{cdot}S{cdot}2,5/q = {:3}{cdot}{:2}{cdot}2,5/{:2}",
                ag, S, q);
        case sbDescending:
            return "T_{C} < T_{1} {le} T_{D}:   S_{d} = a_{g}{cdot}S{cdot}2,5/q{cdot}T_{C}/T_{1} {ge} "
                   "0,2{cdot}a_{g}";
        case sbLongPeriod:
            break;
    }
    return "T_{1} > T_{D}:   S_{d} = a_{g}{cdot}S{cdot}2,5/q{cdot}T_{C}{cdot}T_{D}/T_{1}{2} {ge} "
           "0,2{cdot}a_{g}";
}

}  // namespace

double DesignGroundAcceleration(double gammaI, double agR) {
    return gammaI * agR;
}

void WriteBaseShear(TCalcContext& ctx) {
    const TInputData& in = ctx.In;
    const double ag = ctx.Working.ag;
    const TSoilParameters& soil = ctx.Working.soil;
    TReport& r = ctx.Report;
    r.AddHeading2("4.2 Proračunski spektar i ukupna potresna poprečna sila (metoda bočnih sila)");
    r.AddFormula(FormulaText("a_{g} = {gamma}_{I}{cdot}a_{gR} = {:2}{cdot}{:3} = {:3} g", in.gI, in.agR, ag));
    r.AddFormula(
        FormulaText("Tlo {}:   S = {:2};   T_{B} = {:2} s;   T_{C} = {:2} s;   T_{D} = {:2} s   "
                    "(HRN EN 1998-1, tablica 3.2)",
                    GroundTypeLetters[GroundTypeIndex(in.soil)], soil.S, soil.TB, soil.TC, soil.TD));

    const double T1 = FundamentalPeriod(in.Ct, in.Hb);
    r.AddFormula(FormulaText("T_{1} = C_{t}{cdot}H^{3/4} = {:3}{cdot}{:2}^{3/4} = {:3} s   (izraz 4.6)",
                             in.Ct, in.Hb, T1));

    const double Sd = DesignSpectrum(T1, ag, soil.S, soil.TB, soil.TC, soil.TD, in.q);
    r.AddFormula(
        FormulaText("{} = {:4} g",
                    SpectrumBranchText(SpectrumBranch(T1, soil.TB, soil.TC, soil.TD), ag, soil.S, in.q), Sd));

    const double lambda = CorrectionFactor(T1, soil.TC, in.n);
    r.AddFormula(FormulaText(
        "{lambda} = {:2}   (0,85 za T_{1} {le} 2{cdot}T_{C} i više od dvije etaže, inače 1,0)", lambda));

    ctx.Fb = BaseShear(Sd, lambda, in.W);
    r.AddFormula(FormulaText(
        "F_{b} = S_{d}(T_{1}){cdot}{lambda}{cdot}W = {:4}{cdot}{:2}{cdot}{:0} = {:2} kN   (izraz 4.5)", Sd,
        lambda, in.W, ctx.Fb));

    ctx.WriteFigure("4.2", "spektar", "Proračunski spektar odziva i osnovni period konstrukcije",
                    TSpectrumFigure{ag, soil.S, soil.TB, soil.TC, soil.TD, in.q, T1, Sd});
}

}  // namespace velmaro
