#include "calc/calculate_wall.h"

#include "calc/arithmetic_check.h"
#include "calc/calc_context.h"
#include "calc/input_echo.h"
#include "calc/masonry_properties.h"
#include "calc/out_of_plane_bending.h"
#include "calc/summary.h"
#include "calc/vertical_load.h"

namespace velmaro {
namespace {

// One step of the calculation and the report section it writes.
struct TSectionStep {
    std::string_view Section;
    void (*Write)(TCalcContext&);
};

constexpr TSectionStep Steps[] = {
    {"1", WriteInputEcho},
    {"2", WriteMasonryProperties},
    {"3", WriteVerticalLoad},
    {"3.6", WriteOutOfPlaneBending},
};

}  // namespace

void CalculateWall(const TInputData& input, TReport& report, const std::string& folder) {
    SummaryItems().clear();
    StartArithmeticCheck();
    TCalcContext ctx(input, report, folder);
    CheckArithmetic("1");
    WriteReportHead(ctx);
    for (const TSectionStep& step : Steps) {
        step.Write(ctx);
        CheckArithmetic(step.Section);
    }
}

}  // namespace velmaro
