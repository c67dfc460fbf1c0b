// MarkupTextOut over arbitrary markup, as the figures measure and draw their labels: any text
// in any font size and position is measured and drawn without a crash or a hang, drawing
// advances as far as measuring, and the font size is as on entry afterwards.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "draw/canvas.h"
#include "draw/markup_text.h"
#include "draw/offscreen_application.h"

namespace {

std::unique_ptr<velmaro::TFigureBitmap> Bitmap;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    static velmaro::TOffscreenApplication application((*argv)[0]);
    Bitmap = velmaro::NewFigureBitmap();
    return 0;
}

// Byte 0: the font size (1 to 48 points) and weight; byte 1: x from -1024 to 1016 (off the
// canvas on either side included); the rest: the markup text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    velmaro::TCanvas& canvas = Bitmap->Canvas();
    canvas.Font.Size = 1 + data[0] % 48;
    canvas.Font.Bold = data[0] >= 128;
    const int x = (static_cast<int>(data[1]) - 128) * 8;
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const int size0 = canvas.Font.Size;
    const int measured = velmaro::MarkupTextOut(canvas, x, 100, text, false);
    const int drawn = velmaro::DrawMarkupText(canvas, x, 100, text);
    if (measured < 0 || drawn != measured || canvas.Font.Size != size0) std::abort();
    return 0;
}
