#include "bench_support.h"

#include <algorithm>
#include <fstream>

#include "draw/figure_files.h"
#include "input/read_input.h"
#include "report/format_fixed.h"
#include "report/report_text.h"

namespace velmaro::bench {

MapSheet PresetSheet(TWallType wallType) {
    MapSheet sheet;
    ClickWallType(sheet, wallType);
    return sheet;
}

std::string PresetRun(MapSheet& sheet, TFigureSink& figures) {
    const TInputData input = ReadInput(sheet);
    TReport report;
    CalculateWall(input, report, figures);
    return ReportToText(report);
}

std::string PresetRun(MapSheet& sheet, const std::string& folder) {
    TFigureFiles files(folder);
    return PresetRun(sheet, files);
}

double Fastest(const std::vector<double>& times) {
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
        if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !fastest)) continue;
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        if (fastest || !FromRepetitions.contains(name))
            Seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (fastest) FromRepetitions.insert(name);
    }
    ConsoleReporter::ReportRuns(runs);
}

void TRatioReporter::PrintRatio(std::ostream& out, const std::string& run, const std::string& base,
                                double limit) const {
    if (!Seconds.contains(run) || !Seconds.contains(base)) return;
    const double ratio = Seconds.at(run) / Seconds.at(base);
    out << run << " / " << base << " = " << FormatFixed(ratio, 3) << "  (target ≤ " << FormatFixed(limit, 2)
        << ": " << (ratio <= limit ? "met" : "MISSED") << ")\n";
}

void TRatioReporter::PrintTime(std::ostream& out, const std::string& run, double limit) const {
    if (!Seconds.contains(run)) return;
    const double milliseconds = Seconds.at(run) * 1000;
    out << run << " = " << FormatFixed(milliseconds, 2) << " ms  (target ≤ " << FormatFixed(limit, 0)
        << " ms: " << (milliseconds <= limit ? "met" : "MISSED") << ")\n";
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return -1;
}

}  // namespace velmaro::bench
