// The benchmark program: the figures need a Qt application for their text; after the runs
// it prints the ratios that a run must reach.
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "draw/offscreen_application.h"
#include "report/format_fixed.h"

namespace velmaro::bench {
namespace {

// The console output, keeping each benchmark's real time per iteration [s]: the fastest
// of its repetitions when there are several.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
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

    // "run / base = ratio (target ≤ limit)" for every pair that ran.
    void PrintRatio(std::ostream& out, const std::string& run, const std::string& base, double limit) const {
        if (!Seconds.contains(run) || !Seconds.contains(base)) return;
        const double ratio = Seconds.at(run) / Seconds.at(base);
        out << run << " / " << base << " = " << FormatFixed(ratio, 3) << "  (target ≤ "
            << FormatFixed(limit, 2) << ": " << (ratio <= limit ? "met" : "MISSED") << ")\n";
    }

  private:
    std::map<std::string, double> Seconds;
    std::set<std::string> FromRepetitions;
};

}  // namespace
}  // namespace velmaro::bench

int main(int argc, char** argv) {
    velmaro::TOffscreenApplication application(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    velmaro::bench::TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << "\nRatios of the real times:\n";
    for (const char* wall : {"/nearmirano", "/armirano", "/omedeno"}) {
        reporter.PrintRatio(std::cout, std::string("PresetRun") + wall, std::string("JpegFloor") + wall, 1.5);
        reporter.PrintRatio(std::cout, std::string("RunWithoutFigures") + wall,
                            std::string("JpegFloor") + wall, 0.02);
    }
    for (const char* walls : {"/1", "/50"})
        reporter.PrintRatio(std::cout, std::string("ExportToWord") + walls,
                            std::string("ZipJpegsStored") + walls, 2.0);
    benchmark::Shutdown();
    return 0;
}
