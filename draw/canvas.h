// The figure canvas: an 820 × 520 RGB bitmap drawn with the semantics of a GDI device
// context, or any other paint device (a PDF page, a recorded picture) drawn in the same
// coordinates as vectors. A line's end point is not painted; the right and bottom edges of rectangles,
// fills and ellipses are exclusive; pens are solid, dashed or dotted of a given width and
// brushes solid or clear; shapes are drawn without antialiasing. Text is placed by its
// top-left corner on a transparent background, in a font whose size is given in points at
// 96 logical dots per inch.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmaro {

// A colour as red, green and blue bytes.
struct TColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const TColor&, const TColor&) = default;
};

constexpr TColor Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b};
}

constexpr TColor clWhite = Rgb(255, 255, 255);
constexpr TColor clBlack = Rgb(0, 0, 0);
constexpr TColor clRed = Rgb(255, 0, 0);
constexpr TColor clBlue = Rgb(0, 0, 255);
constexpr TColor clGray = Rgb(128, 128, 128);

enum TPenStyle { psSolid, psDash, psDot };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TBrushStyle Style = bsSolid;
    TColor Color = clWhite;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
    std::string Name = "Arial";
    int Size = 11;  // [pt]
    TColor Color = clBlack;
    bool Bold = false;
    friend bool operator==(const TFont&, const TFont&) = default;
};

// Character height in pixels of a font of `points` at 96 dots per inch: 11 pt gives 15.
int FontPixelHeight(int points);

// A rectangle; Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// A stroke the canvas has painted: the segment from From to To, Width pixels wide (an
// outline, an ellipse's bounding box and a polyline as their segments). Background strokes
// are a pattern (masonry joints, a grid) that a label may cover on a white halo.
struct TStroke {
    QPoint From;
    QPoint To;
    int Width = 1;
    bool Background = false;
};

// A label set on the canvas: the box its glyphs cover, and whether it stands on a white halo,
// which hides the strokes painted before it (the first StrokesBefore of Strokes()).
struct TLabelBox {
    TRect Box;
    bool Halo = false;
    std::size_t StrokesBefore = 0;
};

// Drawing on a bitmap with the current pen, brush and font, which the caller sets freely
// between calls. Coordinates may lie off the canvas, within the range of RoundPixel. The
// canvas keeps the segments of every stroke it paints and the boxes of the labels set on it,
// so that labels are placed clear of the lines (TFigureLabels).
class TCanvas {
  public:
    // Draws on `image`, a Format_RGB888 bitmap, pixel by pixel.
    explicit TCanvas(QImage& image);
    // Draws on `device` in coordinates of a `width` × `height` pixel bitmap: one-pixel lines
    // as one pixel wide vectors through the pixel centres, texts measured as on the bitmap.
    TCanvas(QPaintDevice& device, int width, int height);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    // Strokes painted while this is set are background strokes.
    bool BackgroundStrokes = false;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    void MoveTo(int x, int y);
    // A line from the pen position to (x, y), which becomes the pen position.
    void LineTo(int x, int y);
    // MoveTo(x1, y1), then LineTo(x2, y2).
    void Line(int x1, int y1, int x2, int y2);
    // MoveTo the first point, then LineTo each of the others in turn. A wide pen strokes the
    // whole line at once, which paints what its segments one by one would.
    void Polyline(std::span<const QPoint> points);
    // Outline with the pen, interior with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    // The rectangle filled with the brush colour, no outline.
    void FillRect(const TRect& rect);
    // A closed polygon: outline with the pen, interior with the brush.
    void Polygon(std::span<const QPoint> points);
    // The ellipse inscribed in the bounding rectangle.
    void Ellipse(int left, int top, int right, int bottom);
    // UTF-16 text with its top-left corner at (x, y), in the font colour, background untouched.
    void TextOut(int x, int y, const std::u16string& text);
    // Advance width of the text in the current font [px].
    int TextWidth(const std::u16string& text);
    // The box of the pixels TextOut(x, y, text) paints in the current font.
    TRect TextBox(int x, int y, const std::u16string& text);
    // Height of a line of text in the current font, ascent and descent [px].
    int TextHeight();

    // Every stroke painted so far, in painting order.
    const std::vector<TStroke>& Strokes() const { return FStrokes; }
    // The labels set so far, in order; a figure's labels (TFigureLabels) add theirs.
    const std::vector<TLabelBox>& Labels() const { return FLabels; }
    void AddLabel(const TLabelBox& label) { FLabels.push_back(label); }

  private:
    void ApplyPen();
    void ApplyBrush();
    QFont CurrentFont() const;
    // The device texts are measured on.
    const QPaintDevice* MetricsDevice() const;
    // A one-pixel line in the pen's colour and style, its end point left out.
    void CosmeticLine(QPoint from, QPoint to);
    // The same line on a vector device.
    void VectorLine(QPoint from, QPoint to);
    // The outline of a closed polygon with the pen.
    void Outline(std::span<const QPoint> points);
    // Records a segment painted with the pen.
    void RecordStroke(QPoint from, QPoint to);

    QImage* FImage;  // null on a vector device
    int FWidth;
    int FHeight;
    QPainter Painter;
    QPoint Position;
    std::vector<TStroke> FStrokes;
    std::vector<TLabelBox> FLabels;
};

// A figure bitmap, 820 × 520 pixels in 24-bit colour, with its canvas.
class TFigureBitmap {
  public:
    static constexpr int FigureWidth = 820;
    static constexpr int FigureHeight = 520;

    TFigureBitmap();
    TFigureBitmap(const TFigureBitmap&) = delete;
    TFigureBitmap& operator=(const TFigureBitmap&) = delete;

    TCanvas& Canvas() { return FCanvas; }
    // The pixels drawn so far.
    const QImage& Image() const { return FImage; }

  private:
    QImage FImage;
    TCanvas FCanvas;  // after FImage: it paints on it
};

// Prepares a fresh figure: filled white, brush solid white, font "Arial" 11 pt black.
void StartFigure(TCanvas& canvas);

// A fresh figure bitmap, prepared by StartFigure.
std::unique_ptr<TFigureBitmap> NewFigureBitmap();

}  // namespace velmaro
