// A calculation run and its parts: (a) the floor, libjpeg compressing the four figures into
// memory on one thread; (b) the whole run writing the figure files; (c) the run without
// figures; (d) painting the figures without compressing them, on the calling thread and (d')
// on a thread of Qt's pool. Each for the preset wall of every wall type.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_support.h"
#include "draw/canvas.h"
#include "draw/figure_jpeg.h"
#include "draw/figure_painting.h"
#include "draw/paint_thread.h"

namespace velmaro::bench {
namespace {

// The four figures of the preset wall of `wallType`, painted by a calculation run.
std::vector<std::unique_ptr<TFigureBitmap>> PresetFigures(TWallType wallType) {
    std::vector<std::unique_ptr<TFigureBitmap>> figures;
    MapSheet sheet = PresetSheet(wallType);
    TFigureHandler keep([&](const TFigureRequest& figure) {
        figures.push_back(NewFigureBitmap());
        PaintFigure(figures.back()->Canvas(), figure.Data);
    });
    PresetRun(sheet, keep);
    return figures;
}

// Encodes the image as the figure files are encoded, into memory; returns the size of the
// JPEG data [bytes].
std::size_t CompressInMemory(const QImage& image) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    EncodeFigureJpeg(image, memory);
    std::fclose(memory);
    std::free(buffer);
    return size;
}

// (a) The floor of a run.
void JpegFloor(benchmark::State& state, TWallType wallType) {
    const auto figures = PresetFigures(wallType);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& figure : figures)
            bytes += CompressInMemory(figure->Image());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["jpeg_kB"] = static_cast<double>(bytes) / 1024;
}

// (b) ReadInput from the map sheet, CalculateWall writing the four JPEG files, ReportToText.
void PresetRunWithFigures(benchmark::State& state, TWallType wallType) {
    test::TempFigureFolder folder;
    MapSheet sheet = PresetSheet(wallType);
    for (auto _ : state)
        benchmark::DoNotOptimize(PresetRun(sheet, folder.Path()));
}

// (c) The same run with its figures left out: calculation and report text only.
void PresetRunWithoutFigures(benchmark::State& state, TWallType wallType) {
    MapSheet sheet = PresetSheet(wallType);
    TFigureHandler leaveOut([](const TFigureRequest&) {});
    for (auto _ : state)
        benchmark::DoNotOptimize(PresetRun(sheet, leaveOut));
}

// (d) The four figures of a run painted on new figure bitmaps, not compressed; only the
// painting is timed.
void DrawFigures(benchmark::State& state, TWallType wallType) {
    MapSheet sheet = PresetSheet(wallType);
    using TClock = std::chrono::steady_clock;
    TClock::duration painting{};
    TFigureHandler paintOnly([&](const TFigureRequest& figure) {
        const TClock::time_point start = TClock::now();
        const std::unique_ptr<TFigureBitmap> bitmap = NewFigureBitmap();
        PaintFigure(bitmap->Canvas(), figure.Data);
        benchmark::DoNotOptimize(bitmap->Image().constBits());
        painting += TClock::now() - start;
    });
    for (auto _ : state) {
        painting = {};
        PresetRun(sheet, paintOnly);
        state.SetIterationTime(std::chrono::duration<double>(painting).count());
    }
}

// (d') The same painting on a thread of Qt's pool, where Qt's raster engine fills serially
// instead of handing large fills to the pool: as the figure files paint.
void DrawFiguresOnPool(benchmark::State& state, TWallType wallType) {
    std::vector<TFigureRequest> figures;
    MapSheet sheet = PresetSheet(wallType);
    TFigureHandler keep([&](const TFigureRequest& figure) { figures.push_back(figure); });
    PresetRun(sheet, keep);
    using TClock = std::chrono::steady_clock;
    TClock::duration painting{};
    for (auto _ : state) {
        TPaintTasks task;
        task.Start([&] {
            const TClock::time_point start = TClock::now();
            for (const TFigureRequest& figure : figures) {
                const std::unique_ptr<TFigureBitmap> bitmap = NewFigureBitmap();
                PaintFigure(bitmap->Canvas(), figure.Data);
                benchmark::DoNotOptimize(bitmap->Image().constBits());
            }
            painting = TClock::now() - start;
        });
        task.Wait();
        state.SetIterationTime(std::chrono::duration<double>(painting).count());
    }
}

struct TBenchWall {
    const char* Name;
    TWallType Type;
};
constexpr TBenchWall BenchWalls[] = {
    {"nearmirano", wtUnreinforced}, {"armirano", wtReinforced}, {"omedeno", wtConfined}};

int RegisterRunBenchmarks() {
    for (const TBenchWall& wall : BenchWalls) {
        const std::string name = std::string("/") + wall.Name;
        benchmark::RegisterBenchmark(("JpegFloor" + name).c_str(), JpegFloor, wall.Type)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->ComputeStatistics("min", Fastest);
        benchmark::RegisterBenchmark(("PresetRun" + name).c_str(), PresetRunWithFigures, wall.Type)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->ComputeStatistics("min", Fastest);
        benchmark::RegisterBenchmark(("RunWithoutFigures" + name).c_str(), PresetRunWithoutFigures, wall.Type)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime()
            ->ComputeStatistics("min", Fastest);
        benchmark::RegisterBenchmark(("DrawFigures" + name).c_str(), DrawFigures, wall.Type)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->ComputeStatistics("min", Fastest);
        benchmark::RegisterBenchmark(("DrawFiguresOnPool" + name).c_str(), DrawFiguresOnPool, wall.Type)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->ComputeStatistics("min", Fastest);
    }
    return 0;
}
[[maybe_unused]] const int Registered = RegisterRunBenchmarks();

}  // namespace
}  // namespace velmaro::bench
