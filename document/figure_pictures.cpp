#include "document/figure_pictures.h"

#include <utility>

#include "draw/canvas.h"
#include "draw/figure_painting.h"

namespace velmaro {

void TFigurePictures::Record(const std::string& path, const TFigureData& data) {
    QPicture picture;
    {
        TCanvas canvas(picture, TFigureBitmap::FigureWidth, TFigureBitmap::FigureHeight);
        StartFigure(canvas);
        PaintFigure(canvas, data);
    }
    const std::lock_guard lock(FRecording);
    FPictures[path] = std::move(picture);
}

const QPicture* TFigurePictures::Find(const std::string& path) const {
    const auto it = FPictures.find(path);
    return it == FPictures.end() ? nullptr : &it->second;
}

std::string TRecordingFigureSink::Write(const TFigureRequest& figure) {
    std::string path = FFiles.Write(figure);
    FPictures.Record(path, figure.Data);
    return path;
}

}  // namespace velmaro
