#include "document/figure_pictures.h"

#include "draw/figure_jpeg.h"

namespace velmaro {

void TFigurePictures::Write(const std::string& path, const std::function<void(TCanvas&)>& paint) {
    DrawFigureFile(path, paint);
    QPicture picture;
    {
        TCanvas canvas(picture, TFigureBitmap::FigureWidth, TFigureBitmap::FigureHeight);
        StartFigure(canvas);
        paint(canvas);
    }
    FPictures[path] = picture;
}

const QPicture* TFigurePictures::Find(const std::string& path) const {
    const auto it = FPictures.find(path);
    return it == FPictures.end() ? nullptr : &it->second;
}

}  // namespace velmaro
