#include "draw/figure_files.h"

#include <cstdio>
#include <utility>

#include "draw/canvas.h"
#include "draw/figure_jpeg.h"
#include "draw/figure_painting.h"

namespace velmaro {

TFigureFiles::TFigureFiles(std::string folder) : FFolder(std::move(folder)), FPrevious(FFolder) {}

std::string TFigureFiles::Write(const TFigureRequest& figure) {
    char number[16];
    std::snprintf(number, sizeof number, "%.2d", figure.Number);
    const std::string path = FFolder + "slika_" + number + "_" + figure.Word + ".jpg";
    FPrevious.SetAside(path);
    DrawFigureFile(path, [&](TCanvas& canvas) { PaintFigure(canvas, figure.Data); });
    return path;
}

void TFigureFiles::Commit() {
    FPrevious.Commit();
}

}  // namespace velmaro
