#include "calc/in_plane_flexure.h"

#include <algorithm>
#include <limits>
#include <string>

#include "calc/in_plane_shear.h"
#include "calc/masonry_properties.h"
#include "calc/summary.h"
#include "report/formula_text.h"

namespace velmaro {
namespace {

// Modulus of elasticity of the reinforcement [N/mm²] (EN 1992-1-1, 3.2.7(4)).
constexpr double SteelModulus = 200000;

// Normalised axial force nu = N_Ed / (L · t · f_d,s); N_Ed in kN, L and t in m.
double NormalisedAxialForce(double NEd, double L, double t, double fds) {
    return NEd / (L * t * fds * 1000);
}

// Moment of N_Ed about the centre of a rectangular stress block of 0,85·f_d,s carrying it
// alone, N_Ed·(L - a)/2 with the block length a = nu·L/0,85 [kNm] (EN 1996-1-1, 3.7.1(2));
// negative when the block would be longer than the wall or the wall is in tension.
double EquilibriumMoment(double NEd, double L, double nu) {
    return NEd * L / 2 * (1 - nu / 0.85);
}

// Flexural resistance of unreinforced masonry [kNm]: the equilibrium moment, nil when the
// wall cannot carry its axial force with moment (EN 1996-1-1, 3.7.1(2)).
double UnreinforcedMomentResistance(double NEd, double L, double nu) {
    return std::max(EquilibriumMoment(NEd, L, nu), 0.0);
}

// Eccentricity of the axial force for the elastic stress display [m]; a force that does
// not press on the base has none (infinite).
double DisplayEccentricity(double MEd, double NEd) {
    return NEd > 0 ? MEd / NEd : std::numeric_limits<double>::infinity();
}

// Force of the yielding tension reinforcement A_s·f_yd [kN]; A_s in mm², f_yd in N/mm².
double ReinforcementForce(double As, double fyd) {
    return As * fyd / 1000;
}

// Depth of the neutral axis x [m]: the stress block 0,8·x deep at f_d,s balances N_Ed and
// the reinforcement force F_s, both in kN (EN 1996-1-1, 6.6.1(1)).
double NeutralAxisDepth(double NEd, double Fs, double t, double fds) {
    return (NEd + Fs) / (0.8 * t * fds * 1000);
}

// Strain of the tension reinforcement at the ultimate masonry strain eps_mu (plane
// sections); x > 0 [m].
double ReinforcementStrain(double epsMu, double d, double x) {
    return epsMu * (d - x) / x;
}

// Flexural resistance of a section in net tension with no compression in the masonry
// [kNm]: the reinforcement at both ends is in tension, the one at the tension end at f_yd,
// the other carrying the rest of the tension force; F_s = A_s·f_yd and |N_Ed| in kN, the
// lever of each bar about the centre line d - L/2 in m (EN 1996-1-1, 6.6.1); nil once the
// tension exceeds both bars together.
double TensionOnlyMomentResistance(double Fs, double tension, double lever) {
    return std::max(2 * Fs - tension, 0.0) * lever;
}

// Flexural resistance of reinforced or confined masonry about the wall's centre line
// [kNm]: the stress block's force and the reinforcement force F_s [kN] at effective depth
// d (EN 1996-1-1, 6.6.1 and 6.9.1); lengths in m.
double ReinforcedInPlaneMomentResistance(double x, double t, double fds, double L, double Fs, double d) {
    return 0.8 * x * t * fds * 1000 * (L / 2 - 0.4 * x) + Fs * (d - L / 2);
}

void CheckFlexure(TCalcContext& ctx, double MRd) {
    CheckCapacity(ctx.Report, "Savijanje u ravnini zida", "M_{Ed}", "M_{Rd}", ctx.MEd, MRd, "kNm");
}

void WriteUnreinforcedFlexure(TCalcContext& ctx) {
    TReport& r = ctx.Report;
    const double L = ctx.In.L;
    const double t = ctx.In.t;
    const double fds = ctx.Working.fds;
    const double NEd = ctx.NEd;
    r.AddText(
        "Otpornost se određuje iz ravnoteže uz pravokutni dijagram tlačnih naprezanja intenziteta "
        "0,85{cdot}f_{d,s}; duljina tlačne zone je a = N_{Ed}/(0,85{cdot}f_{d,s}{cdot}t), pa je M_{Rd} = "
        "N_{Ed}{cdot}(L - a)/2:");
    const double nu = NormalisedAxialForce(NEd, L, t, fds);
    r.AddFormula(FormulaText(
        "{nu} = N_{Ed}/(L{cdot}t{cdot}f_{d,s}) = {:2}/({:2}{cdot}{:3}{cdot}{:3}{cdot}10{3}) = {:4}", NEd, L,
        t, fds, nu));
    const double MRd = UnreinforcedMomentResistance(NEd, L, nu);
    const double equilibrium = EquilibriumMoment(NEd, L, nu);
    if (equilibrium < 0) {
        r.AddFormula(FormulaText(
            "M_{Rd} = N_{Ed}{cdot}L/2{cdot}(1 - {nu}/0,85) = {:2}{cdot}{:2}/2{cdot}(1 - {:4}/0,85) = "
            "{:2} kNm < 0   {arrow}   M_{Rd} = {:2} kNm",
            NEd, L, nu, equilibrium, MRd));
    } else {
        r.AddFormula(
            FormulaText("M_{Rd} = N_{Ed}{cdot}L/2{cdot}(1 - {nu}/0,85) = {:2}{cdot}{:2}/2{cdot}(1 - "
                        "{:4}/0,85) = {:2} kNm",
                        NEd, L, nu, MRd));
    }
    CheckFlexure(ctx, MRd);

    // The elastic distribution is shown only; nothing is checked against it.
    const double e = DisplayEccentricity(ctx.MEd, NEd);
    double lc = L;
    double sigmaMax = 0;
    r.AddText("Elastična raspodjela naprezanja u dnu zida (za prikaz):");
    if (NEd < 0) {
        // A tensile N_Ed compresses no part of the base: l_c = 0 (EN 1996-1-1, 6.2, the length
        // l_c ignoring any part in tension).
        lc = 0;
        r.AddText(
            "Uzdužna sila je vlačna – dno zida nije tlačeno (l_{c} = 0), pa elastična raspodjela naprezanja "
            "ne postoji.");
    } else if (ResultantOutsideBase(NEd, e, L)) {
        lc = 0;
        r.AddText(
            "Rezultanta uzdužne sile izlazi izvan presjeka (prevrtanje): tlačnog dijela nema (l_{c} = 0), pa "
            "elastična raspodjela naprezanja ne postoji.");
    } else {
        if (WholeBaseCompressed(e, L)) {
            sigmaMax = MeanCompressiveStress(NEd, t, L) * (1 + 6 * e / L);
        } else {
            lc = CrackedCompressedLength(e, L);
            sigmaMax = 2 * MeanCompressiveStress(NEd, t, lc);
        }
        r.AddFormula(FormulaText("{sigma}_{max} = {:3} N/mm{2}  {}  f_{d,s} = {:3} N/mm{2}", sigmaMax,
                                 UpperLimitSign(sigmaMax <= fds), fds));
    }
    ctx.WriteFigure("4.5", "naprezanja",
                    "Raspodjela tlačnih naprezanja u dnu zida i duljina tlačnog dijela l_{c}",
                    TBaseStressFigure{L, lc, sigmaMax, e, NEd < 0});
}

// The section with a compression zone in the masonry: x, the strain of the tension
// reinforcement and its yield check, and M_Rd [kNm] (EN 1996-1-1, 6.6.1).
double WriteCompressionZoneResistance(TCalcContext& ctx, double As, double d, double Fs, double x) {
    TReport& r = ctx.Report;
    const double L = ctx.In.L;
    const double t = ctx.In.t;
    const double fds = ctx.Working.fds;
    r.AddFormula(
        FormulaText("x = (N_{Ed} + A_{s}{cdot}f_{yd})/(0,8{cdot}t{cdot}f_{d,s}) = ({:2} + "
                    "{:2})/(0,8{cdot}{:3}{cdot}{:3}{cdot}10{3}) = "
                    "{:3} m",
                    ctx.NEd, Fs, t, fds, x));
    if (As > 0) {
        const double epsMu = UltimateCompressiveStrain(ctx.In.ug);
        const double epsS = ReinforcementStrain(epsMu, d, x);
        const double epsYd = ctx.Working.fyd / SteelModulus;
        r.AddFormula(FormulaText("{eps}_{mu} = {:4}   (zidni elementi skupine {:0}, HRN EN 1996-1-1, 6.6.1)",
                                 epsMu, ctx.In.ug));
        r.AddFormula(
            FormulaText("{eps}_{s} = {eps}_{mu}{cdot}(d - x)/x = {:4}{cdot}({:3} - {:3})/{:3} = {:2} ‰",
                        epsMu, d, x, x, 1000 * epsS));
        const bool yields = KeepsLowerLimit(epsS, epsYd);
        CheckRequirement(r, "Popuštanje vlačne armature",
                         FormulaText("{eps}_{s} = {:2} ‰ {} {eps}_{yd} = f_{yd}/E_{s} = {:2} ‰", 1000 * epsS,
                                     LowerLimitSign(yields), 1000 * epsYd),
                         yields);
    } else {
        r.AddText("Vlačne armature nema (A_{s} = 0) – provjera popuštanja armature nije primjenjiva.");
    }

    // The reinforcement force is taken at f_yd whether or not it yields.
    const double MRd = ReinforcedInPlaneMomentResistance(x, t, fds, L, Fs, d);
    r.AddFormula(
        "M_{Rd} = 0,8{cdot}x{cdot}t{cdot}f_{d,s}{cdot}(L/2 - 0,4{cdot}x) + A_{s}{cdot}f_{yd}{cdot}(d - L/2)");
    r.AddFormula(
        FormulaText("M_{Rd} = 0,8{cdot}{:3}{cdot}{:3}{cdot}{:3}{cdot}10{3}{cdot}({:3} - 0,4{cdot}{:3}) + "
                    "{:2}{cdot}({:3} - {:3}) = {:2} kNm",
                    x, t, fds, L / 2, x, Fs, d, L / 2, MRd));
    return MRd;
}

// The section in net tension larger than the force of the tension reinforcement: no
// compression zone, the reinforcement at both ends alone. Returns M_Rd [kNm].
double WriteTensionOnlyResistance(TCalcContext& ctx, double Fs, double d) {
    TReport& r = ctx.Report;
    const double L = ctx.In.L;
    const double tension = -ctx.NEd;
    r.AddText(
        "Vlačna sila nije manja od sile vlačne armature A_{s}{cdot}f_{yd}, pa u ziđu nema tlačne zone: "
        "presjek je raspucan po cijeloj duljini, a na savijanje nosi samo armatura na oba kraja zida, obje "
        "vlačne, ona na vlačnom kraju s f_{yd}. Provjera popuštanja armature iz deformacije ziđa nije "
        "primjenjiva.");
    const double MRd = TensionOnlyMomentResistance(Fs, tension, d - L / 2);
    r.AddFormula(
        FormulaText("M_{Rd} = (2{cdot}A_{s}{cdot}f_{yd} - |N_{Ed}|){cdot}(d - L/2) = (2{cdot}{:2} - "
                    "{:2}){cdot}({:3} - {:3}) = {:2} kNm",
                    Fs, tension, d, L / 2, MRd));
    if (tension >= 2 * Fs) {
        r.AddText(
            "Vlačna sila veća je od nosivosti armature na oba kraja zida (2{cdot}A_{s}{cdot}f_{yd}) – zid "
            "nema nosivosti na savijanje.");
    }
    return MRd;
}

void WriteReinforcedFlexure(TCalcContext& ctx) {
    TReport& r = ctx.Report;
    const TInputData& in = ctx.In;
    const double L = in.L;
    const double t = in.t;
    const double fds = ctx.Working.fds;
    const double fyd = ctx.Working.fyd;
    const double NEd = ctx.NEd;

    double As = in.AsEnd;
    double a = in.aEnd;
    if (in.WallType == wtReinforced) {
        r.AddText(
            "Armirano ziđe (HRN EN 1996-1-1, 6.6.1): pravokutni dijagram naprezanja visine 0,8{cdot}x "
            "intenziteta f_{d,s}, vlačna armatura A_{s} na udaljenosti a od vlačnog ruba. Tlačna armatura se "
            "zanemaruje.");
    } else {
        As = in.AsC;
        a = in.bc / 2;
        r.AddText(
            "Omeđeno ziđe (HRN EN 1996-1-1, 6.9.1): proračun kao za armirano ziđe, s armaturom vlačnog "
            "serklaža; tlačna zona se proračunava s čvrstoćom ziđa (beton i armatura tlačnog serklaža se "
            "zanemaruju).");
        r.AddFormula(FormulaText("a = b_{c}/2 = {:3} m", a));
    }
    const double d = L - a;
    r.AddFormula(FormulaText("d = L - a = {:2} - {:3} = {:3} m", L, a, d));
    const double Fs = ReinforcementForce(As, fyd);
    if (NEd < 0) {
        r.AddText(FormulaText(
            "Uzdužna sila je vlačna (N_{Ed} = {:2} kN): ziđe ne nosi vlak, vlačnu silu preuzima armatura.",
            NEd));
    }
    double x = 0;
    double MRd = 0;
    if (NEd + Fs > 0) {
        x = NeutralAxisDepth(NEd, Fs, t, fds);
        MRd = WriteCompressionZoneResistance(ctx, As, d, Fs, x);
    } else {
        MRd = WriteTensionOnlyResistance(ctx, Fs, d);
    }
    CheckFlexure(ctx, MRd);
    ctx.WriteFigure("4.5", "ravnoteza",
                    "Ravnoteža unutarnjih sila u dnu zida (pravokutni dijagram naprezanja)",
                    TEquilibriumFigure{in.WallType == wtConfined, L, x, a, in.bc, NEd < 0});
}

}  // namespace

void WriteInPlaneFlexure(TCalcContext& ctx) {
    ctx.Report.AddHeading2("4.5 Otpornost na savijanje s uzdužnom silom u ravnini zida");
    if (ctx.In.WallType == wtUnreinforced) {
        WriteUnreinforcedFlexure(ctx);
    } else {
        WriteReinforcedFlexure(ctx);
    }
}

}  // namespace velmaro
