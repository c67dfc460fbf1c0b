// Reading figure pixels in tests: probes of single pixels, colour counts along a row or a
// column, and text compared with a reference rendering.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/markup_text.h"
#include "support/test_support.h"

namespace velmaro {

inline void PrintTo(const TColor& c, std::ostream* os) {
    *os << "RGB(" << int(c.R) << ',' << int(c.G) << ',' << int(c.B) << ')';
}

namespace test {

inline TColor PixelAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return Rgb(static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
               static_cast<std::uint8_t>(qBlue(p)));
}

// A pixel that must have (or, with Is false, must not have) a colour.
struct TProbe {
    int X;
    int Y;
    TColor Color;
    bool Is = true;
};

inline void ExpectProbes(const QImage& image, const std::vector<TProbe>& probes) {
    for (const TProbe& p : probes) {
        if (p.Is) {
            EXPECT_EQ(PixelAt(image, p.X, p.Y), p.Color) << "at (" << p.X << ", " << p.Y << ")";
        } else {
            EXPECT_NE(PixelAt(image, p.X, p.Y), p.Color) << "at (" << p.X << ", " << p.Y << ")";
        }
    }
}

// Pixels that `Draw` must paint, or leave alone, on a fresh figure canvas.
struct TPaintCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    std::vector<TProbe> Probes;
};

inline void ExpectPaintedPixels(const TPaintCase& c) {
    const auto bitmap = NewFigureBitmap();
    c.Draw(bitmap->Canvas());
    ExpectProbes(bitmap->Image(), c.Probes);
}

// Pixels of `color` in column x from y0 to y1 (inclusive).
inline int CountInColumn(const QImage& image, int x, int y0, int y1, TColor color) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        n += PixelAt(image, x, y) == color;
    return n;
}

// Pixels of `color` in row y from x0 to x1 (inclusive).
inline int CountInRow(const QImage& image, int y, int x0, int x1, TColor color) {
    int n = 0;
    for (int x = x0; x <= x1; ++x)
        n += PixelAt(image, x, y) == color;
    return n;
}

// Expects the markup text drawn at (x, y) in `points`, `color` and weight: every pixel the
// text paints on a blank canvas has the same colour in `image`.
inline void ExpectTextAt(const QImage& image, int x, int y, const std::string& text, int points = 11,
                         TColor color = clBlack, bool bold = false) {
    const auto reference = NewFigureBitmap();
    TCanvas& canvas = reference->Canvas();
    canvas.Font.Size = points;
    canvas.Font.Color = color;
    canvas.Font.Bold = bold;
    DrawMarkupText(canvas, x, y, text);
    int painted = 0;
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            const TColor expected = PixelAt(reference->Image(), px, py);
            if (expected == clWhite) continue;
            ++painted;
            ASSERT_EQ(PixelAt(image, px, py), expected) << text << " at (" << px << ", " << py << ")";
        }
    }
    EXPECT_GT(painted, 0) << text;
}

// A figure painted from extreme values: it must either draw (Drawable) or raise the figure's
// out-of-range error, never convert such a value or fail otherwise.
struct TExtremeCase {
    const char* Name;
    std::function<void(TCanvas&)> Paint;
    bool Drawable;
};

inline void ExpectDrawnOrOutOfRange(const TExtremeCase& c) {
    const auto bitmap = NewFigureBitmap();
    if (c.Drawable) {
        EXPECT_NO_THROW(c.Paint(bitmap->Canvas()));
        return;
    }
    try {
        c.Paint(bitmap->Canvas());
        ADD_FAILURE() << "drawn";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "vrijednost izvan opsega koji slika može prikazati");
    }
}

}  // namespace test
}  // namespace velmaro
