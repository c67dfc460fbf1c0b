// Storing a figure bitmap as a JPEG file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "draw/canvas.h"

namespace velmaro {

// Writes the bitmap to `path` as a baseline colour JPEG file (3 components, quality 95,
// JFIF density 96 dpi), replacing a file of that name. The file is written under a
// temporary name in the same folder and renamed at the end, so a failed write leaves no
// half-written file and an existing file under `path` unchanged. Raises an error with a
// Croatian message naming the file when anything fails.
void SaveFigureJpeg(const TFigureBitmap& bitmap, const std::string& path);

// Encodes the image as SaveFigureJpeg does into `file`, open for writing. Raises an error
// with the library's message when the library reports one.
void EncodeFigureJpeg(const QImage& image, std::FILE* file);

// The order every figure follows: a new figure bitmap, `paint` on its canvas, the bitmap
// saved under `path` by SaveFigureJpeg. The bitmap is freed on every path.
void DrawFigureFile(const std::string& path, const std::function<void(TCanvas&)>& paint);

}  // namespace velmaro
