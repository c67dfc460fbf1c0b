// The size of a JPEG picture, read from its headers.
#pragma once

#include <string_view>

namespace velmaro::docx {

struct TJpegSize {
    int Width = 0;  // pixels
    int Height = 0;
    double DpiX = 96;  // from the JFIF density; 96 when the file gives none
    double DpiY = 96;
};

// Reads the frame size and the JFIF density of JPEG data; raises an error when the data is
// not a JPEG picture.
TJpegSize ReadJpegSize(std::string_view jpeg);

}  // namespace velmaro::docx
