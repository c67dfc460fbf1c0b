// The figures of a run kept as vector drawings beside their JPEG files, for the pages of
// a PDF or a print.
#pragma once

#include <QPicture>
#include <functional>
#include <map>
#include <string>

#include "draw/canvas.h"

namespace velmaro {

class TFigurePictures {
  public:
    // A figure writer: writes the JPEG file under `path` as DrawFigureFile does, then keeps
    // the same painting recorded on a vector canvas of the figure's size.
    void Write(const std::string& path, const std::function<void(TCanvas&)>& paint);

    // The drawing of the figure written under `path`; null when there is none.
    const QPicture* Find(const std::string& path) const;

  private:
    std::map<std::string, QPicture> FPictures;
};

}  // namespace velmaro
