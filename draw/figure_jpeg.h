// Storing a figure bitmap as a JPEG file.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "draw/canvas.h"

namespace velmaro {

// Writes the bitmap as the file `name` in the open folder `folder` (a descriptor of a folder
// no other program writes to), a baseline colour JPEG file (3 components, quality 95, JFIF
// density 96 dpi), replacing a file of that name. The file is written as "." + name +
// ".part" and renamed at the end, so a failed write leaves no half-written file and an
// existing file under `name` unchanged. Raises an error with a Croatian message naming the
// file by `path` when anything fails.
void SaveFigureJpeg(const TFigureBitmap& bitmap, int folder, const std::string& name,
                    const std::string& path);

// Raises the error of a figure file that cannot be saved under `path` for the system error
// `error` (an errno value): "Slika se ne može spremiti u datoteku PATH: " and the reason.
[[noreturn]] void RaiseFigureSaveError(const std::string& path, int error);

// Encodes the image as SaveFigureJpeg does into `file`, open for writing. Raises an error
// with the reason when the library reports one: the system's reason for a failed write,
// else the library's message.
void EncodeFigureJpeg(const QImage& image, std::FILE* file);

// The order every figure follows: a new figure bitmap, `paint` on its canvas, the bitmap
// saved as `name` in `folder` (named `path` in messages) by SaveFigureJpeg. The bitmap is freed on every
// path. An error of `paint` (a value the figure cannot show) is raised again as "Slika PATH se ne može
// nacrtati: " and its reason, then a hint to check the input.
void DrawFigureFile(int folder, const std::string& name, const std::string& path,
                    const std::function<void(TCanvas&)>& paint);

}  // namespace velmaro
