#include "input/read_input.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "input/plain_text.h"
#include "report/format_fixed.h"

namespace velmaro {
namespace {

// The storey count: the number rounded half to even (2,5 gives 2, 3,5 gives 4).
std::int32_t ReadStoreyCount(ParameterSheet& sheet) {
    const double rounded = std::nearbyint(sheet.GetNumber("n"));
    if (std::fabs(rounded) > std::numeric_limits<std::int32_t>::max()) sheet.RaiseUnreadable("n");
    return static_cast<std::int32_t>(rounded);
}

void Require(bool condition, const char* message) {
    if (!condition) throw std::runtime_error(message);
}

void Validate(const TInputData& d) {
    Require(d.L > 0 && d.H > 0 && d.t > 0 && d.rhoN > 0,
            "Duljina, visina, debljina i faktor rho_n moraju biti veći od nule.");
    Require(d.fb > 0 && d.fm > 0 && d.K > 0 && d.gM > 0 && d.KE > 0,
            "Karakteristike materijala moraju biti veće od nule.");
    Require(d.q > 0 && d.Hb > 0 && d.gs > 0 && d.sw > 0,
            "Faktor ponašanja, visina zgrade, gama_s i razmak armature moraju biti veći od nule.");
    Require(d.WallType != wtReinforced || 2 * d.aEnd < d.L,
            "Udaljenost armature od ruba a je prevelika u odnosu na duljinu zida.");
    Require(d.WallType != wtConfined || 2 * d.bc < d.L,
            "Širina serklaža je prevelika u odnosu na duljinu zida.");
}

// A name of the sheet, refused when it holds a control character.
std::string ReadPlainText(const ParameterSheet& sheet, std::string_view key) {
    std::string text = sheet.GetText(key);
    RequirePlainText(FindParameter(key)->Label, text);
    return text;
}

}  // namespace

TWallType WallTypeOf(int index) {
    return index == wtReinforced ? wtReinforced : index == wtConfined ? wtConfined : wtUnreinforced;
}

TInputData ReadInput(ParameterSheet& sheet) {
    TInputData d;
    d.WallType = WallTypeOf(sheet.GetWallType());
    d.proj = ReadPlainText(sheet, "proj");
    d.zid = ReadPlainText(sheet, "zid");
    for (auto [key, field] :
         {std::pair{"L", &d.L}, {"H", &d.H},       {"t", &d.t},       {"rhoN", &d.rhoN}, {"fb", &d.fb},
          {"fm", &d.fm},        {"K", &d.K},       {"fvk0", &d.fvk0}, {"fxk1", &d.fxk1}, {"gM", &d.gM},
          {"gw", &d.gw},        {"KE", &d.KE},     {"phi", &d.phi},   {"Gk", &d.Gk},     {"Qk", &d.Qk},
          {"e0", &d.e0},        {"psi0", &d.psi0}, {"psi2", &d.psi2}, {"wk", &d.wk},     {"agR", &d.agR},
          {"gI", &d.gI}}) {
        *field = sheet.GetNumber(key);
    }
    d.soil = sheet.GetChoice("soil");
    d.q = sheet.GetNumber("q");
    d.Hb = sheet.GetNumber("Hb");
    d.n = ReadStoreyCount(sheet);
    for (auto [key, field] : {std::pair{"Ct", &d.Ct},
                              {"W", &d.W},
                              {"share", &d.share},
                              {"delta", &d.delta},
                              {"alphaM", &d.alphaM},
                              {"fyk", &d.fyk},
                              {"gs", &d.gs},
                              {"AsEnd", &d.AsEnd},
                              {"aEnd", &d.aEnd},
                              {"Asw", &d.Asw},
                              {"sw", &d.sw},
                              {"AsV", &d.AsV},
                              {"bc", &d.bc},
                              {"AsC", &d.AsC},
                              {"fck", &d.fck}}) {
        *field = sheet.GetNumber(key);
    }
    Validate(d);
    return d;
}

void PresetBehaviourFactor(ParameterSheet& sheet) {
    constexpr double Factors[] = {1.5, 2.5, 2.0};  // unreinforced, reinforced, confined
    sheet.SetText("q", FormatFixed(Factors[WallTypeOf(sheet.GetWallType())], 1));
}

void ClickWallType(MapSheet& sheet, int index) {
    sheet.SetWallType(index);
    PresetBehaviourFactor(sheet);
}

}  // namespace velmaro
