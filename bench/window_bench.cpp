// The window's calculation run again and again: its time, and its resident memory after
// 10, 100 and 1000 runs, which must stay flat. Runs on Qt's offscreen platform; the figures
// go to a scratch folder made the user's temporary folder.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/main_window.h"
#include "bench_support.h"

namespace velmaro::bench {
namespace {

void WindowRunCalculation(benchmark::State& state) {
    TfrmMain window;
    long runs = 0;
    std::string resident;
    for (auto _ : state) {
        window.RunCalculation();
        // What the event loop does between two clicks, deferred deletions included.
        QApplication::processEvents();
        ++runs;
        if (runs == 1 || runs == 10 || runs == 100 || runs == 1000) {
            const long kilobytes = ResidentKilobytes();
            state.counters["RSS_" + std::to_string(runs) + "_kB"] = static_cast<double>(kilobytes);
            resident += "  " + std::to_string(runs) + ": " + std::to_string(kilobytes) + " kB";
        }
    }
    std::cout << "Resident memory after runs" << resident << '\n';
}
BENCHMARK(WindowRunCalculation)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace velmaro::bench

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const velmaro::test::TempFigureFolder scratch;
    setenv("TMPDIR", scratch.Path().c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
