#include "calc/calculate_wall.h"

#include "calc/arithmetic_check.h"
#include "calc/base_shear.h"
#include "calc/calc_context.h"
#include "calc/in_plane_flexure.h"
#include "calc/in_plane_shear.h"
#include "calc/input_echo.h"
#include "calc/masonry_properties.h"
#include "calc/out_of_plane_bending.h"
#include "calc/results_summary.h"
#include "calc/seismic_detailing.h"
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
    {"1", WriteInputEcho},            // input tables
    {"2", WriteMasonryProperties},    // design values of the masonry
    {"3", WriteVerticalLoad},         // vertical load and wind, 3.1 to 3.5
    {"3.6", WriteOutOfPlaneBending},  // out-of-plane bending from wind
    {"4.1", WriteSeismicDetailing},   // section 4 heading, detailing requirements
    {"4.2", WriteBaseShear},          // spectrum and base shear F_b
    {"4.3", WriteSeismicWallForces},  // V_Ed, M_Ed, N_Ed of the wall
    {"4.4", WriteInPlaneShear},       // in-plane shear check
    {"4.5", WriteInPlaneFlexure},     // in-plane flexure check
    {"5", WriteResultsSummary},       // summary table and verdict
    {"6", WriteNotes},                // notes
};

}  // namespace

void CalculateWall(const TInputData& input, TReport& report, TFigureSink& figures) {
    SummaryItems().clear();
    StartArithmeticCheck();
    TCalcContext ctx(input, report, figures);
    try {
        CheckArithmetic("1");
        WriteReportHead(ctx);
        std::vector<TSummaryItem>& items = SummaryItems();
        for (const TSectionStep& step : Steps) {
            const std::size_t checksBefore = items.size();
            step.Write(ctx);
            for (std::size_t i = checksBefore; i < items.size(); ++i)
                items[i].Section = step.Section;
            CheckArithmetic(step.Section);
        }
    } catch (...) {
        figures.CheckWritten();
        throw;
    }
    figures.Commit();
}

}  // namespace velmaro
