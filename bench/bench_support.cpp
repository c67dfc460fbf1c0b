#include "bench_support.h"

#include <algorithm>
#include <fstream>

#include "draw/figure_files.h"
#include "input/read_input.h"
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
