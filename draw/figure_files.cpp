#include "draw/figure_files.h"

#include <cstdio>
#include <utility>

#include "draw/canvas.h"
#include "draw/figure_jpeg.h"
#include "draw/figure_painting.h"

namespace velmaro {

TFigureFiles::TFigureFiles(std::string folder) : FRun(std::move(folder)) {}

std::string TFigureFiles::Write(const TFigureRequest& figure) {
    char number[16];
    std::snprintf(number, sizeof number, "%.2d", figure.Number);
    const std::string name = "slika_" + std::string(number) + "_" + figure.Word + ".jpg";
    FPainting.Start([folder = FRun.Descriptor(), name, path = FRun.PublishedPath(name), data = figure.Data] {
        DrawFigureFile(folder, name, path, [&data](TCanvas& canvas) { PaintFigure(canvas, data); });
    });
    FNames.push_back(name);
    return FRun.RunPath(name);
}

void TFigureFiles::Commit() {
    FPainting.Wait();
    FRun.Publish(FNames);
}

void TFigureFiles::CheckWritten() {
    FPainting.Wait();
}

}  // namespace velmaro
