#include "document/figure_pictures.h"

#include <utility>

#include "draw/canvas.h"
#include "draw/figure_painting.h"

namespace velmaro {

namespace {

QPicture RecordFigure(const TFigureData& data) {
    QPicture picture;
    {
        TCanvas canvas(picture, TFigureBitmap::FigureWidth, TFigureBitmap::FigureHeight);
        StartFigure(canvas);
        PaintFigure(canvas, data);
    }
    return picture;
}

}  // namespace

void TFigurePictures::Record(const std::string& path, const TFigureData& data) {
    const std::lock_guard lock(FLock);
    FDrawings.insert_or_assign(path, TDrawing{data, std::nullopt});
}

const QPicture* TFigurePictures::Find(const std::string& path) const {
    const std::lock_guard lock(FLock);
    const auto it = FDrawings.find(path);
    if (it == FDrawings.end()) return nullptr;
    TDrawing& drawing = it->second;
    if (!drawing.Picture) drawing.Picture = RecordFigure(drawing.Data);
    return &*drawing.Picture;
}

std::string TRecordingFigureSink::Write(const TFigureRequest& figure) {
    std::string path = FFiles.Write(figure);
    FPictures.Record(path, figure.Data);
    return path;
}

}  // namespace velmaro
