// The benchmark program: the figures need a Qt application for their text; after the runs
// it prints the ratios that a run must reach.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "bench_support.h"
#include "draw/offscreen_application.h"

int main(int argc, char** argv) {
    velmaro::TOffscreenApplication application(argv[0]);
    velmaro::bench::TRatioReporter reporter;
    if (!velmaro::bench::RunBenchmarks(argc, argv, reporter)) return 1;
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
