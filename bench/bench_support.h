// What the benchmarks share: the preset walls, a run, the resident memory of the process.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calculate_wall.h"
#include "input/parameter_sheet.h"
#include "project/project.h"
#include "support/temp_figure_folder.h"

namespace velmaro::bench {

// The preset sheet after a click on `wallType`, which presets the behaviour factor.
MapSheet PresetSheet(TWallType wallType);

// `count` walls of every type, lengths 2–8 m, heights 2,4–3,2 m, unit strengths 5–20 N/mm²,
// the same for every run.
std::vector<TWall> RandomWalls(std::size_t count);

// A figure sink that hands each figure to `use` (to paint it, keep it or leave it out) and
// stores no file; the report cites each figure by its word.
class TFigureHandler final : public TFigureSink {
  public:
    explicit TFigureHandler(std::function<void(const TFigureRequest&)> use) : FUse(std::move(use)) {}
    std::string Write(const TFigureRequest& figure) override {
        FUse(figure);
        return figure.Word;
    }
    void Commit() override {}

  private:
    std::function<void(const TFigureRequest&)> FUse;
};

// One run as the window makes it: ReadInput from `sheet`, CalculateWall with its figures
// going to `figures`, ReportToText of the report. Returns the report text.
std::string PresetRun(MapSheet& sheet, TFigureSink& figures);

// PresetRun with the figures written as JPEG files into `folder`, as the window writes them.
std::string PresetRun(MapSheet& sheet, const std::string& folder);

// The resident memory of this process [kB] (VmRSS).
long ResidentKilobytes();

// The fastest of a benchmark's repetitions, "min" beside mean and median: on a shared
// machine the other loads only ever add time.
double Fastest(const std::vector<double>& times);

// The console output, keeping each benchmark's real time per iteration [s]: the fastest
// of its repetitions when there are several.
class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Whether a ratio must stay at most or reach at least its target.
    enum TBound { AtMost, AtLeast };

    // "run / base = ratio  (target ≤ limit: met)" of the real times when both ran.
    void PrintRatio(std::ostream& out, const std::string& run, const std::string& base, double limit,
                    TBound bound = AtMost) const;

    // The same of the counter `counter` of the two (of their last run).
    void PrintCounterRatio(std::ostream& out, const std::string& run, const std::string& base,
                           const std::string& counter, double limit) const;

    // "run = time ms  (target ≤ limit ms: met)" when it ran; `limit` in ms.
    void PrintTime(std::ostream& out, const std::string& run, double limit) const;

  private:
    std::map<std::string, double> Seconds;
    std::map<std::string, benchmark::UserCounters> Counters;
    std::set<std::string> FromRepetitions;
};

// Reads Google Benchmark's arguments and runs the benchmarks chosen, reporting to `reporter`.
// False, after saying so, when an argument is not Google Benchmark's.
bool RunBenchmarks(int& argc, char** argv, TRatioReporter& reporter);

}  // namespace velmaro::bench
