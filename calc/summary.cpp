#include "calc/summary.h"

#include <cmath>

#include "report/formula_text.h"

namespace velmaro {
namespace {

// Resistances at or below this are taken as nil.
constexpr double NilResistance = 1e-9;
constexpr double NilResistanceEta = 99.99;
constexpr double RequirementEta = -1;

}  // namespace

std::vector<TSummaryItem>& SummaryItems() {
    thread_local std::vector<TSummaryItem> items;
    return items;
}

void AddSummaryItem(std::string_view name, bool passed, double eta) {
    SummaryItems().push_back({std::string(name), eta, passed, {}});
}

std::string_view PassText(bool passed) {
    return passed ? "ZADOVOLJAVA" : "NE ZADOVOLJAVA";
}

void CheckCapacity(TReport& report, std::string_view name, std::string_view edSymbol,
                   std::string_view rdSymbol, double ed, double rd, std::string_view unit) {
    // Every section checked here resists an action of either sign alike (shear, in-plane
    // and out-of-plane bending of a symmetric section), so the utilisation is that of the
    // magnitude: a reversed action must not pass however large it is.
    const double eta = rd <= NilResistance ? NilResistanceEta : std::fabs(ed) / rd;
    const bool passed = eta <= 1;
    const std::string line =
        FormulaText("{}:   {} = {:2} {} {} {} = {:2} {}   ({eta} = {:3})   {arrow} {}", name, edSymbol, ed,
                    unit, passed ? "{le}" : ">", rdSymbol, rd, unit, eta, PassText(passed));
    report.AddCheck(line, passed);
    AddSummaryItem(name, passed, eta);
}

void CheckRequirement(TReport& report, std::string_view name, std::string_view statement, bool passed) {
    report.AddCheck(FormulaText("{}:   {}   {arrow} {}", name, statement, PassText(passed)), passed);
    AddSummaryItem(name, passed, RequirementEta);
}

}  // namespace velmaro
