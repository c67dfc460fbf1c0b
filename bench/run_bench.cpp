// A calculation run and its parts: (a) the floor, libjpeg compressing the four figures;
// (b) the whole run writing the figure files; (c) the run without figures; (d) painting the
// figures without compressing them. Each for the preset wall of every wall type.
#include <benchmark/benchmark.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "bench_support.h"
#include "draw/canvas.h"

namespace velmaro::bench {
namespace {

constexpr int JpegQuality = 95;

// The four figures of the preset wall of `wallType`, painted by a calculation run.
std::vector<std::unique_ptr<TFigureBitmap>> PresetFigures(TWallType wallType) {
    std::vector<std::unique_ptr<TFigureBitmap>> figures;
    TScratchFolder folder;
    MapSheet sheet = PresetSheet(wallType);
    PresetRun(sheet, folder.Path(), [&](const std::string&, const std::function<void(TCanvas&)>& paint) {
        figures.push_back(NewFigureBitmap());
        paint(figures.back()->Canvas());
    });
    return figures;
}

// libjpeg alone: the image compressed into memory as a baseline colour JPEG of quality 95,
// as the figure files are. Returns the size of the compressed image [bytes].
unsigned long CompressInMemory(const QImage& image) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, JpegQuality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return size;
}

// (a) The floor of a run.
void JpegFloor(benchmark::State& state, TWallType wallType) {
    const auto figures = PresetFigures(wallType);
    unsigned long bytes = 0;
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
    TScratchFolder folder;
    MapSheet sheet = PresetSheet(wallType);
    for (auto _ : state)
        benchmark::DoNotOptimize(PresetRun(sheet, folder.Path()));
}

// (c) The same run with its figures left out: calculation and report text only.
void PresetRunWithoutFigures(benchmark::State& state, TWallType wallType) {
    TScratchFolder folder;
    MapSheet sheet = PresetSheet(wallType);
    const TFigureWriter leaveOut = [](const std::string&, const std::function<void(TCanvas&)>&) {};
    for (auto _ : state)
        benchmark::DoNotOptimize(PresetRun(sheet, folder.Path(), leaveOut));
}

// (d) The four figures of a run painted on new figure bitmaps, not compressed; only the
// painting is timed.
void DrawFigures(benchmark::State& state, TWallType wallType) {
    TScratchFolder folder;
    MapSheet sheet = PresetSheet(wallType);
    using TClock = std::chrono::steady_clock;
    TClock::duration painting{};
    const TFigureWriter paintOnly = [&](const std::string&, const std::function<void(TCanvas&)>& paint) {
        const TClock::time_point start = TClock::now();
        const std::unique_ptr<TFigureBitmap> bitmap = NewFigureBitmap();
        paint(bitmap->Canvas());
        benchmark::DoNotOptimize(bitmap->Image().constBits());
        painting += TClock::now() - start;
    };
    for (auto _ : state) {
        painting = {};
        PresetRun(sheet, folder.Path(), paintOnly);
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
    }
    return 0;
}
[[maybe_unused]] const int Registered = RegisterRunBenchmarks();

}  // namespace
}  // namespace velmaro::bench
