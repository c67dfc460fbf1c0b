#include "calc/vertical_load.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/calc_context.h"
#include "calc/summary.h"
#include "report/format_fixed.h"

namespace velmaro {
namespace {

// The slenderness limit of a wall under mainly vertical load (EN 1996-1-1, 5.5.1.4(2)).
constexpr double SlendernessLimit = 27;

// Up to this slenderness the creep eccentricity is taken as zero (EN 1996-1-1, 6.1.2.2(2)).
constexpr double CreepFreeSlenderness = 15;

// An axial force at the top at or below this is taken as no load [kN/m].
constexpr double NilAxialForce = 1e-6;

// One combination of actions (EN 1990, 6.4.3.2, expression 6.10).
struct TCombination {
    std::string_view Label;
    double GammaG;  // on G_k and G_w
    double GammaQ;  // on Q_k
    double GammaW;  // on w_k
};

// K1 governs compression, K2 has the wind as the leading variable action, K3 gives the
// minimum axial force with wind (EN 1990, 6.4.3.2, expression 6.10).
std::array<TCombination, 3> Combinations(double psi0) {
    return {{{"K1", 1.35, 1.50, 0},
             {"K2", 1.35, 1.50 * psi0, WindPartialFactor},
             {"K3", 1.00, 0, WindPartialFactor}}};
}

// Minimum eccentricity 0,05 · t at the top, base and mid-height [m]
// (EN 1996-1-1, 6.1.2.2, expressions 6.5 and 6.7).
double MinimumEccentricity(double t) {
    return 0.05 * t;
}

// Design axial force at the top [kN/m].
double AxialForceTop(double gammaG, double Gk, double gammaQ, double Qk) {
    return gammaG * Gk + gammaQ * Qk;
}

// Design self-weight of the upper half of the wall [kN/m].
double DesignSelfWeightAboveMidHeight(double gammaG, double Gw) {
    return gammaG * SelfWeightAboveMidHeight(Gw);
}

// Design self-weight of the whole wall [kN/m].
double DesignSelfWeight(double gammaG, double Gw) {
    return gammaG * Gw;
}

// Design axial force at mid-height [kN/m].
double AxialForceMidHeight(double nTop, double gammaG, double Gw) {
    return nTop + DesignSelfWeightAboveMidHeight(gammaG, Gw);
}

// Design axial force at the base [kN/m].
double AxialForceBase(double nTop, double gammaG, double Gw) {
    return nTop + DesignSelfWeight(gammaG, Gw);
}

// Moment at the top from the load acting with the eccentricity e_0 [kNm/m].
double EccentricLoadMoment(double nTop, double e0) {
    return nTop * e0;
}

// Share of the top moment at mid-height; the moment falls linearly to zero at the base [kNm/m].
double EccentricLoadMomentMidHeight(double mTop) {
    return 0.5 * mTop;
}

// Design moment at mid-height [kNm/m].
double MidHeightMoment(double mTop, double mWind) {
    return EccentricLoadMomentMidHeight(mTop) + mWind;
}

// Eccentricity at the top with e_he = 0 [m] (EN 1996-1-1, 6.1.2.2, expression 6.5).
double EccentricityTop(double mTop, double nTop, double einit) {
    return mTop / nTop + einit;
}

// Capacity reduction factor at the top or the base, not below zero
// (EN 1996-1-1, 6.1.2.2, expression 6.4).
double CapacityReductionTopOrBase(double ei, double t) {
    return std::max(1 - 2 * ei / t, 0.0);
}

// Design compression resistance per metre of wall [kN/m]; t in m, f_d in N/mm²
// (EN 1996-1-1, 6.1.2.1, expression 6.2).
double CompressionResistance(double capacityReduction, double t, double fd) {
    return capacityReduction * t * fd * 1e3;
}

// Load eccentricity at mid-height, wind included (e_hm = M_Ew / N_md) [m]
// (EN 1996-1-1, 6.1.2.2, expression 6.7).
double EccentricityMidHeight(double mMid, double nMid, double einit) {
    return mMid / nMid + einit;
}

// Creep eccentricity [m]; t and e_m in m, t · e_m >= 0 (EN 1996-1-1, 6.1.2.2, expression 6.8).
double CreepEccentricity(double phiInf, double slenderness, double t, double em) {
    return 0.002 * phiInf * slenderness * std::sqrt(t * em);
}

// A_1 of the mid-height capacity reduction (EN 1996-1-1, annex G, expression G.2).
double AnnexGA1(double emk, double t) {
    return 1 - 2 * emk / t;
}

// Slenderness lambda of the mid-height capacity reduction (EN 1996-1-1, annex G, expression G.4).
double AnnexGLambda(double slenderness, double fk, double E) {
    return slenderness * std::sqrt(fk / E);
}

// Exponent u of the mid-height capacity reduction (EN 1996-1-1, annex G, expression G.3).
double AnnexGU(double lambda, double emk, double t) {
    return (lambda - 0.063) / (0.73 - 1.17 * emk / t);
}

// Capacity reduction factor at mid-height, zero once A_1 is not positive
// (EN 1996-1-1, 6.1.2.2, annex G, expression G.1).
double CapacityReductionMidHeight(double A1, double u) {
    return A1 > 0 ? A1 * std::exp(-u * u / 2) : 0.0;
}

// The error of a mid-height eccentricity whose creep eccentricity has no real value.
std::runtime_error NegativeCreepRootError(const std::string& subSection, std::string_view label) {
    return std::runtime_error(
        "Proračun je prekinut u poglavlju " + subSection + " (kombinacija " + std::string(label) +
        "): ekscentricitet u sredini visine zida e_m je negativan, pa se ekscentricitet od puzanja "
        "e_k = 0,002·φ∞·(h_ef/t_ef)·√(t·e_m) (HRN EN 1996-1-1, izraz 6.8) ne može izračunati. "
        "Negativan e_m nastaje od negativnog ekscentriciteta e0, tlaka vjetra wk ili zapreminske težine "
        "ziđa; provjerite te ulazne podatke.");
}

void WriteHead(TCalcContext& ctx) {
    TReport& r = ctx.Report;
    r.AddHeading1("3. Provjera na vertikalno opterećenje i djelovanje vjetra");
    r.AddText(
        "Zid je na vrhu i dnu pridržan stropnim konstrukcijama. Vertikalno opterećenje djeluje na vrhu "
        "zida s ekscentricitetom e_{0}, a vlastita težina zida raste linearno prema dnu. Vjetar djeluje "
        "okomito na ravninu zida; zid se za to djelovanje promatra kao ploča koja nosi vertikalno i "
        "slobodno je oslonjena na vrhu i dnu. Nosivost na tlak provjerava se na vrhu, u sredini i na dnu "
        "zida (HRN EN 1996-1-1, 6.1.2).");
    ctx.WriteFigure("3", "presjek",
                    "Vertikalni presjek zida – vertikalno opterećenje, vjetar i moment savijanja",
                    TWallSectionFigure{ctx.In});
}

void WriteEffectiveHeightAndEccentricity(TCalcContext& ctx) {
    const TInputData& in = ctx.In;
    const TWorkingValues& w = ctx.W;
    TReport& r = ctx.Report;
    r.AddHeading2("3.1 Proračunska visina, vitkost i početni ekscentricitet");
    r.AddFormula("h_{ef} = {rho}_{n}{cdot}h = " + FormatFixed(in.rhoN, 2) + "{cdot}" + FormatFixed(w.h, 2) +
                 " = " + FormatFixed(w.hef, 3) + " m");
    r.AddFormula("t_{ef} = t = " + FormatFixed(w.t, 3) + " m");
    r.AddFormula("h_{ef}/t_{ef} = " + FormatFixed(w.hef, 3) + "/" + FormatFixed(w.t, 3) + " = " +
                 FormatFixed(w.slenderness, 2));
    CheckRequirement(r, "Vitkost zida (EC6, 5.5.1.4)",
                     "h_{ef}/t_{ef} = " + FormatFixed(w.slenderness, 2) + " {le} 27",
                     w.slenderness <= SlendernessLimit);
    r.AddFormula("e_{init} = h_{ef}/450 = " + FormatFixed(w.hef, 3) + "/450 = " + FormatFixed(w.einit, 4) +
                 " m");
    r.AddFormula("e_{min} = 0,05{cdot}t = 0,05{cdot}" + FormatFixed(w.t, 3) + " = " +
                 FormatFixed(MinimumEccentricity(w.t), 4) + " m");
    r.AddFormula("G_{w} = {gamma}_{w}{cdot}t{cdot}h = " + FormatFixed(in.gw, 2) + "{cdot}" +
                 FormatFixed(w.t, 3) + "{cdot}" + FormatFixed(w.h, 2) + " = " + FormatFixed(w.Gw, 2) +
                 " kN/m   (vlastita težina zida po m')");
}

void WriteCombinationTexts(TCalcContext& ctx) {
    TReport& r = ctx.Report;
    r.AddHeading2("3.2 Kombinacije djelovanja (HRN EN 1990, izraz 6.10)");
    r.AddText("K1:  1,35{cdot}G + 1,50{cdot}Q   – mjerodavna za tlak");
    r.AddText(
        "K2:  1,35{cdot}G + 1,50{cdot}{psi}_{0}{cdot}Q + 1,50{cdot}W   – vjetar kao prevladavajuće "
        "promjenjivo djelovanje");
    r.AddText("K3:  1,00{cdot}G + 1,50{cdot}W   – minimalna uzdužna sila uz vjetar");
}

// N_Rd of one level from its capacity reduction factor, and the check N_Ed <= N_Rd.
void WriteResistanceAndCheck(TCalcContext& ctx, std::string_view phiSymbol, double capacityReduction,
                             const std::string& checkName, double nEd) {
    const TWorkingValues& w = ctx.W;
    const double nRd = CompressionResistance(capacityReduction, w.t, w.fd);
    ctx.Report.AddFormula("N_{Rd} = " + std::string(phiSymbol) + "{cdot}t{cdot}f_{d} = " +
                          FormatFixed(capacityReduction, 3) + "{cdot}" + FormatFixed(w.t, 3) + "{cdot}" +
                          FormatFixed(w.fd, 3) + "{cdot}10{3} = " + FormatFixed(nRd, 2) + " kN/m");
    CheckCapacity(ctx.Report, checkName, "N_{Ed}", "N_{Rd}", nEd, nRd, "kN/m");
}

// From the eccentricity e_i at the top or the base: its lower bound, Phi_i, N_Rd and the check.
void WriteTopOrBaseResistance(TCalcContext& ctx, double ei, const std::string& checkName, double nEd) {
    const double t = ctx.W.t;
    TReport& r = ctx.Report;
    if (ei < MinimumEccentricity(t)) {
        ei = MinimumEccentricity(t);
        r.AddFormula("e_{i} < 0,05{cdot}t   {arrow}   e_{i} = " + FormatFixed(ei, 4) + " m");
    }
    const double phiI = CapacityReductionTopOrBase(ei, t);
    r.AddFormula("{Phi}_{i} = 1 - 2{cdot}e_{i}/t = 1 - 2{cdot}" + FormatFixed(ei, 4) + "/" +
                 FormatFixed(t, 3) + " = " + FormatFixed(phiI, 3));
    WriteResistanceAndCheck(ctx, "{Phi}_{i}", phiI, checkName, nEd);
}

void WriteTop(TCalcContext& ctx, std::string_view label, double nTop, double mTop) {
    TReport& r = ctx.Report;
    r.AddText("a) Vrh zida (HRN EN 1996-1-1, izrazi 6.4 i 6.5):");
    const double ei = EccentricityTop(mTop, nTop, ctx.W.einit);
    r.AddFormula("e_{i} = M_{id}/N_{id} + e_{he} + e_{init} = " + FormatFixed(mTop, 3) + "/" +
                 FormatFixed(nTop, 2) + " + 0 + " + FormatFixed(ctx.W.einit, 4) + " = " + FormatFixed(ei, 4) +
                 " m");
    WriteTopOrBaseResistance(ctx, ei, std::string(label) + " – vrh zida", nTop);
}

void WriteMidHeight(TCalcContext& ctx, const std::string& subSection, std::string_view label, double nMid,
                    double mTop, double mWind, double mMid) {
    const TWorkingValues& w = ctx.W;
    TReport& r = ctx.Report;
    r.AddText("b) Sredina visine zida (HRN EN 1996-1-1, izrazi 6.6 – 6.8 i dodatak G):");
    const double em = EccentricityMidHeight(mMid, nMid, w.einit);
    r.AddFormula(
        "e_{m} = M_{md}/N_{md} + e_{hm} + e_{init} = " + FormatFixed(EccentricLoadMomentMidHeight(mTop), 3) +
        "/" + FormatFixed(nMid, 2) + " + " + FormatFixed(mWind, 3) + "/" + FormatFixed(nMid, 2) + " + " +
        FormatFixed(w.einit, 4) + " = " + FormatFixed(em, 4) + " m");

    double ek = 0;
    if (w.slenderness <= CreepFreeSlenderness) {
        r.AddFormula("h_{ef}/t_{ef} = " + FormatFixed(w.slenderness, 2) + " {le} 15   {arrow}   e_{k} = 0");
    } else {
        if (w.t * em < 0) throw NegativeCreepRootError(subSection, label);
        ek = CreepEccentricity(ctx.In.phi, w.slenderness, w.t, em);
        r.AddFormula(
            "e_{k} = 0,002{cdot}{phi}_{inf}{cdot}(h_{ef}/t_{ef}){cdot}{sqrt}(t{cdot}e_{m}) = 0,002{cdot}" +
            FormatFixed(ctx.In.phi, 2) + "{cdot}" + FormatFixed(w.slenderness, 2) + "{cdot}{sqrt}(" +
            FormatFixed(w.t, 3) + "{cdot}" + FormatFixed(em, 4) + ") = " + FormatFixed(ek, 4) + " m");
    }

    double emk = em + ek;
    if (emk < MinimumEccentricity(w.t)) {
        r.AddFormula("e_{mk} = e_{m} + e_{k} = " + FormatFixed(emk, 4) +
                     " m < 0,05{cdot}t   {arrow}   e_{mk} = " + FormatFixed(MinimumEccentricity(w.t), 4) +
                     " m");
        emk = MinimumEccentricity(w.t);
    } else {
        r.AddFormula("e_{mk} = e_{m} + e_{k} = " + FormatFixed(em, 4) + " + " + FormatFixed(ek, 4) + " = " +
                     FormatFixed(emk, 4) + " m");
    }

    const double a1 = AnnexGA1(emk, w.t);
    r.AddFormula("A_{1} = 1 - 2{cdot}e_{mk}/t = 1 - 2{cdot}" + FormatFixed(emk, 4) + "/" +
                 FormatFixed(w.t, 3) + " = " + FormatFixed(a1, 3));
    const double lambda = AnnexGLambda(w.slenderness, w.fk, w.E);
    r.AddFormula("{lambda} = (h_{ef}/t_{ef}){cdot}{sqrt}(f_{k}/E) = " + FormatFixed(w.slenderness, 2) +
                 "{cdot}{sqrt}(" + FormatFixed(w.fk, 3) + "/" + FormatFixed(w.E, 0) +
                 ") = " + FormatFixed(lambda, 4));
    const double u = AnnexGU(lambda, emk, w.t);
    r.AddFormula("u = ({lambda} - 0,063)/(0,73 - 1,17{cdot}e_{mk}/t) = (" + FormatFixed(lambda, 4) +
                 " - 0,063)/(0,73 - 1,17{cdot}" + FormatFixed(emk / w.t, 4) + ") = " + FormatFixed(u, 4));
    const double phiM = CapacityReductionMidHeight(a1, u);
    r.AddFormula("{Phi}_{m} = A_{1}{cdot}exp(-u{2}/2) = " + FormatFixed(a1, 3) + "{cdot}exp(-" +
                 FormatFixed(u, 4) + "{2}/2) = " + FormatFixed(phiM, 3));
    WriteResistanceAndCheck(ctx, "{Phi}_{m}", phiM, std::string(label) + " – sredina zida", nMid);
}

void WriteBase(TCalcContext& ctx, std::string_view label, double nBase) {
    TReport& r = ctx.Report;
    r.AddText("c) Dno zida (moment od ekscentriciteta i vjetra na dnu jednak je nuli):");
    const double ei = ctx.W.einit;
    r.AddFormula("e_{i} = 0 + e_{init} = " + FormatFixed(ei, 4) + " m");
    WriteTopOrBaseResistance(ctx, ei, std::string(label) + " – dno zida", nBase);
}

// Sub-section `subSection` for combination `c`: forces, moments and the three checks.
void WriteCombination(TCalcContext& ctx, const std::string& subSection, const TCombination& c) {
    const TInputData& in = ctx.In;
    const TWorkingValues& w = ctx.W;
    TReport& r = ctx.Report;
    r.AddHeading2(subSection + " Kombinacija " + std::string(c.Label));

    const double nTop = AxialForceTop(c.GammaG, in.Gk, c.GammaQ, in.Qk);
    const double nMid = AxialForceMidHeight(nTop, c.GammaG, w.Gw);
    const double nBase = AxialForceBase(nTop, c.GammaG, w.Gw);
    r.AddFormula("N_{Ed,vrh} = " + FormatFixed(c.GammaG, 2) + "{cdot}" + FormatFixed(in.Gk, 2) + " + " +
                 FormatFixed(c.GammaQ, 3) + "{cdot}" + FormatFixed(in.Qk, 2) + " = " + FormatFixed(nTop, 2) +
                 " kN/m");
    r.AddFormula("N_{Ed,sred} = N_{Ed,vrh} + " + FormatFixed(c.GammaG, 2) +
                 "{cdot}0,5{cdot}G_{w} = " + FormatFixed(nTop, 2) + " + " +
                 FormatFixed(DesignSelfWeightAboveMidHeight(c.GammaG, w.Gw), 2) + " = " +
                 FormatFixed(nMid, 2) + " kN/m");
    r.AddFormula("N_{Ed,dno} = N_{Ed,vrh} + " + FormatFixed(c.GammaG, 2) +
                 "{cdot}G_{w} = " + FormatFixed(nTop, 2) + " + " +
                 FormatFixed(DesignSelfWeight(c.GammaG, w.Gw), 2) + " = " + FormatFixed(nBase, 2) + " kN/m");
    if (nTop <= NilAxialForce) {
        r.AddText("Uzdužna sila na vrhu zida jednaka je nuli – provjera nosivosti na tlak nije mjerodavna.");
        return;
    }

    const double mTop = EccentricLoadMoment(nTop, in.e0);
    const double mWind = WindMoment(c.GammaW, in.wk, w.h);
    const double mMid = MidHeightMoment(mTop, mWind);
    r.AddFormula("M_{Ed,vrh} = N_{Ed,vrh}{cdot}e_{0} = " + FormatFixed(nTop, 2) + "{cdot}" +
                 FormatFixed(in.e0, 3) + " = " + FormatFixed(mTop, 3) + " kNm/m");
    r.AddFormula("M_{Ew} = " + FormatFixed(c.GammaW, 2) +
                 "{cdot}w_{k}{cdot}h{2}/8 = " + FormatFixed(c.GammaW, 2) + "{cdot}" + FormatFixed(in.wk, 2) +
                 "{cdot}" + FormatFixed(w.h, 2) + "{2}/8 = " + FormatFixed(mWind, 3) + " kNm/m");
    r.AddFormula("M_{Ed,sred} = 0,5{cdot}M_{Ed,vrh} + M_{Ew} = 0,5{cdot}" + FormatFixed(mTop, 3) + " + " +
                 FormatFixed(mWind, 3) + " = " + FormatFixed(mMid, 3) + " kNm/m");

    WriteTop(ctx, c.Label, nTop, mTop);
    WriteMidHeight(ctx, subSection, c.Label, nMid, mTop, mWind, mMid);
    WriteBase(ctx, c.Label, nBase);
}

}  // namespace

double EffectiveHeight(double rhoN, double h) {
    return rhoN * h;
}

double Slenderness(double hef, double tef) {
    return hef / tef;
}

double InitialEccentricity(double hef) {
    return hef / 450;
}

double WallSelfWeight(double gammaW, double t, double h) {
    return gammaW * t * h;
}

double SelfWeightAboveMidHeight(double Gw) {
    return 0.5 * Gw;
}

double WindMoment(double gammaW, double wk, double h) {
    return gammaW * wk * h * h / 8;
}

void WriteVerticalLoad(TCalcContext& ctx) {
    WriteHead(ctx);
    WriteEffectiveHeightAndEccentricity(ctx);
    WriteCombinationTexts(ctx);
    int number = 3;
    for (const TCombination& c : Combinations(ctx.In.psi0))
        WriteCombination(ctx, "3." + std::to_string(number++), c);
}

}  // namespace velmaro
