#include "calc/seismic_detailing.h"

#include <algorithm>
#include <string>

#include "calc/summary.h"
#include "report/formula_text.h"

namespace velmaro {
namespace {

// Geometric limits of a seismic wall (EN 1998-1, 9.5.1, table 9.2, recommended values).
struct TSeismicWallLimits {
    double MinThickness;       // t_ef,min [m]
    double MaxSlenderness;     // (h_ef/t_ef)max
    double MinLengthToHeight;  // (l/h)min; 0 where there is no requirement
};

constexpr TSeismicWallLimits LimitsByWallType[] = {
    {0.24, 12, 0.4},  // unreinforced
    {0.24, 15, 0},    // reinforced
    {0.24, 15, 0.3},  // confined
};

// A value entered exactly at a limit passes.
constexpr double Tolerance = 1e-9;
constexpr double AreaTolerance = 1e-6;  // [mm²]

// Upper limit of a_g·S for unreinforced masonry [g] (EN 1998-1, 9.3(3), recommended a_g,urm).
constexpr double UnreinforcedAccelerationLimit = 0.2;
// Least tie-column width [m] and least longitudinal reinforcement of a tie-column: an area
// [mm²] and a share of its cross-section (EN 1998-1, 9.5.3(4)).
constexpr double MinTieColumnWidth = 0.15;
constexpr double MinTieColumnSteelArea = 300;
constexpr double MinTieColumnSteelShare = 0.01;
// Largest spacing of the vertical tie-columns [m] (EN 1998-1, 9.5.3(3)).
constexpr double MaxTieColumnSpacing = 5.0;
// Least horizontal reinforcement ratio [%] and largest spacing of the bed-joint
// reinforcement [m] (EN 1998-1, 9.5.4(2)).
constexpr double MinHorizontalRatio = 0.05;
constexpr double MaxBedJointSpacing = 0.6;
// Least vertical reinforcement ratio [%] (EN 1998-1, 9.5.4(5)).
constexpr double MinVerticalRatio = 0.08;

// Cross-section of one tie-column A_c [mm²]; b_c and t in m.
double TieColumnArea(double bc, double t) {
    return (bc * 1000) * (t * 1000);
}

// Least longitudinal reinforcement of one tie-column [mm²] (EN 1998-1, 9.5.3(4)).
double MinTieColumnReinforcement(double Ac) {
    return std::max(MinTieColumnSteelShare * Ac, MinTieColumnSteelArea);
}

// Horizontal reinforcement ratio rho_h [%]: bed-joint reinforcement A_sw [mm²] per
// spacing s [m] over the wall thickness t [m] (EN 1998-1, 9.5.4(2)).
double HorizontalReinforcementRatio(double Asw, double s, double t) {
    return Asw / ((s * 1000) * (t * 1000)) * 100;
}

// Vertical reinforcement ratio rho_v [%] of A_s,v [mm²/m] over the thickness t [m]
// (EN 1998-1, 9.5.4(5)).
double VerticalReinforcementRatio(double AsV, double t) {
    return AsV / (1000 * (t * 1000)) * 100;
}

void CheckThicknessAndSlenderness(TCalcContext& ctx, const TSeismicWallLimits& limits) {
    const double t = ctx.In.t;
    const bool thick = t >= limits.MinThickness - Tolerance;
    CheckRequirement(
        ctx.Report, "Minimalna debljina zida",
        FormulaText("t_{ef} = {:3} m {} t_{ef,min} = {:2} m", t, LowerLimitSign(thick), limits.MinThickness),
        thick);
    const double slenderness = ctx.Working.slenderness;
    const bool slim = slenderness <= limits.MaxSlenderness;
    CheckRequirement(
        ctx.Report, "Maksimalna vitkost (potres)",
        FormulaText("h_{ef}/t_{ef} = {:2} {} {:0}", slenderness, UpperLimitSign(slim), limits.MaxSlenderness),
        slim);
}

// h is the clear height of the wall, not the height of the building.
void CheckLengthToHeight(TCalcContext& ctx, const TSeismicWallLimits& limits) {
    const double ratio = ctx.In.L / ctx.In.H;
    const bool kept = ratio >= limits.MinLengthToHeight;
    CheckRequirement(ctx.Report, "Minimalni omjer duljine i visine",
                     FormulaText("L/h = {:2} {} {:2}", ratio, LowerLimitSign(kept), limits.MinLengthToHeight),
                     kept);
}

void CheckUnreinforcedAcceleration(TCalcContext& ctx) {
    const double agS = ctx.Working.ag * ctx.Working.soil.S;
    const bool kept = agS <= UnreinforcedAccelerationLimit + Tolerance;
    CheckRequirement(
        ctx.Report, "Primjena nearmiranog ziđa (HRN EN 1998-1, 9.3(3))",
        FormulaText(
            "a_{g}{cdot}S = {:3} g {} a_{g,urm} = {:2} g (preporučena vrijednost – provjeriti nacionalni "
            "dodatak)",
            agS, UpperLimitSign(kept), UnreinforcedAccelerationLimit),
        kept);
}

void CheckTieColumns(TCalcContext& ctx) {
    const TInputData& in = ctx.In;
    const bool wide = in.bc >= MinTieColumnWidth - Tolerance;
    CheckRequirement(ctx.Report, "Dimenzija serklaža",
                     FormulaText("b_{c} = {:0} mm {} {:0} mm", in.bc * 1000, LowerLimitSign(wide),
                                 MinTieColumnWidth * 1000),
                     wide);
    const double asMin = MinTieColumnReinforcement(TieColumnArea(in.bc, in.t));
    const bool enough = in.AsC >= asMin - AreaTolerance;
    CheckRequirement(
        ctx.Report, "Armatura serklaža (HRN EN 1998-1, 9.5.3(4))",
        FormulaText("A_{s,c} = {:0} mm{2} {} max({:0}; {:2}{cdot}A_{c}) = {:0} mm{2}", in.AsC,
                    LowerLimitSign(enough), MinTieColumnSteelArea, MinTieColumnSteelShare, asMin),
        enough);
    // The wall length is taken as the spacing of the tie-columns at its ends.
    const bool close = in.L <= MaxTieColumnSpacing + Tolerance;
    CheckRequirement(ctx.Report, "Razmak vertikalnih serklaža (HRN EN 1998-1, 9.5.3(3))",
                     FormulaText("L = {:2} m {} {:2} m", in.L, UpperLimitSign(close), MaxTieColumnSpacing),
                     close);
}

void CheckReinforcement(TCalcContext& ctx) {
    const TInputData& in = ctx.In;
    const double rhoH = HorizontalReinforcementRatio(in.Asw, in.sw, in.t);
    const bool horizontal = rhoH >= MinHorizontalRatio - Tolerance;
    CheckRequirement(ctx.Report, "Horizontalna armatura (HRN EN 1998-1, 9.5.4(2))",
                     FormulaText("{rho}_{h} = A_{sw}/(s{cdot}t) = {:3} % {} {:2} %", rhoH,
                                 LowerLimitSign(horizontal), MinHorizontalRatio),
                     horizontal);
    const bool spaced = in.sw <= MaxBedJointSpacing + Tolerance;
    CheckRequirement(ctx.Report, "Razmak horizontalne armature (HRN EN 1998-1, 9.5.4(2))",
                     FormulaText("s = {:0} mm {} {:0} mm", in.sw * 1000, UpperLimitSign(spaced),
                                 MaxBedJointSpacing * 1000),
                     spaced);
    const double rhoV = VerticalReinforcementRatio(in.AsV, in.t);
    const bool vertical = rhoV >= MinVerticalRatio - Tolerance;
    CheckRequirement(ctx.Report, "Vertikalna armatura (HRN EN 1998-1, 9.5.4(5))",
                     FormulaText("{rho}_{v} = A_{s,v}/(1000{cdot}t) = {:3} % {} {:2} %", rhoV,
                                 LowerLimitSign(vertical), MinVerticalRatio),
                     vertical);
}

}  // namespace

void WriteSeismicDetailing(TCalcContext& ctx) {
    const TWallType wallType = ctx.In.WallType;
    const TSeismicWallLimits& limits = LimitsByWallType[wallType];
    ctx.Report.AddHeading1("4. Provjera na potresno djelovanje u ravnini zida");
    ctx.Report.AddHeading2("4.1 Konstrukcijski zahtjevi (HRN EN 1998-1, 9.5 i tablica 9.2)");
    CheckThicknessAndSlenderness(ctx, limits);
    if (limits.MinLengthToHeight > 0) CheckLengthToHeight(ctx, limits);
    if (wallType == wtUnreinforced) CheckUnreinforcedAcceleration(ctx);
    if (wallType == wtConfined) CheckTieColumns(ctx);
    if (wallType == wtReinforced) CheckReinforcement(ctx);
}

}  // namespace velmaro
