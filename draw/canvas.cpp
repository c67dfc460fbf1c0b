#include "draw/canvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "draw/pixel.h"

namespace velmaro {
namespace {

// Dash patterns of the GDI pens, in pixels on and off.
struct TDashPattern {
    int On;
    int Off;
};
constexpr TDashPattern DashPattern{18, 6};
constexpr TDashPattern DotPattern{3, 3};

QColor ToQColor(const TColor& c) {
    return QColor(c.R, c.G, c.B);
}

// Texts on a vector device are measured on a bitmap like the figure's, so that they take
// the places they take in the JPEG file.
const QPaintDevice& MeasuringBitmap() {
    static const QImage bitmap(1, 1, QImage::Format_RGB888);
    return bitmap;
}

}  // namespace

int FontPixelHeight(int points) {
    return RoundPixel(points * 96.0 / 72.0);
}

TCanvas::TCanvas(QImage& image) : TCanvas(static_cast<QPaintDevice&>(image), image.width(), image.height()) {
    FImage = &image;
}

TCanvas::TCanvas(QPaintDevice& device, int width, int height)
    : FImage(nullptr), FWidth(width), FHeight(height), Painter(&device) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void TCanvas::ApplyPen() {
    // Pens wider than one pixel are geometric pens with round ends and joins.
    QPen pen(ToQColor(Pen.Color));
    pen.setWidth(Pen.Width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (Pen.Style != psSolid) {
        const TDashPattern pattern = Pen.Style == psDash ? DashPattern : DotPattern;
        pen.setDashPattern({qreal(pattern.On), qreal(pattern.Off)});
    }
    Painter.setPen(pen);
}

void TCanvas::ApplyBrush() {
    Painter.setBrush(Brush.Style == bsSolid ? QBrush(ToQColor(Brush.Color)) : QBrush(Qt::NoBrush));
}

QFont TCanvas::CurrentFont() const {
    QFont font(QString::fromStdString(Font.Name));
    font.setPixelSize(FontPixelHeight(Font.Size));
    font.setBold(Font.Bold);
    // GDI's text output and measurement do not kern.
    font.setKerning(false);
    return font;
}

// One-pixel lines are rasterised here rather than by Qt, which leaves out whichever end
// lies further right or down instead of the end point. Along the major axis every step paints
// one pixel, the minor coordinate rounded; steps off the canvas are skipped without being
// walked, so a line's cost does not depend on how far outside the canvas it reaches. The
// pixels are set in the bitmap directly: an opaque pen without antialiasing gives each of
// them its colour, and Qt hands a few hundred single points to its thread pool, which
// costs many times what the line does.
void TCanvas::CosmeticLine(QPoint from, QPoint to) {
    if (FImage == nullptr) {
        VectorLine(from, to);
        return;
    }
    const long long dx = to.x() - from.x();
    const long long dy = to.y() - from.y();
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long steps = alongX ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) return;
    const long long major0 = alongX ? from.x() : from.y();
    const long long minor0 = alongX ? from.y() : from.x();
    const long long majorSign = (alongX ? dx : dy) > 0 ? 1 : -1;
    const long long minorDelta = alongX ? dy : dx;
    const long long minorSign = minorDelta < 0 ? -1 : 1;
    const long long majorExtent = alongX ? Width() : Height();
    const long long minorExtent = alongX ? Height() : Width();
    // Steps whose major coordinate lies on the canvas.
    long long first = majorSign > 0 ? -major0 : major0 - (majorExtent - 1);
    long long last = majorSign > 0 ? majorExtent - 1 - major0 : major0;
    first = std::max(first, 0LL);
    last = std::min(last, steps - 1);
    uchar* const bits = FImage->bits();
    const qsizetype bytesPerLine = FImage->bytesPerLine();
    for (long long i = first; i <= last; ++i) {
        if (Pen.Style != psSolid) {
            const TDashPattern pattern = Pen.Style == psDash ? DashPattern : DotPattern;
            if (i % (pattern.On + pattern.Off) >= pattern.On) continue;
        }
        const long long minor = minor0 + minorSign * ((2 * i * std::llabs(minorDelta) + steps) / (2 * steps));
        if (minor < 0 || minor >= minorExtent) continue;
        const long long major = major0 + majorSign * i;
        const long long x = alongX ? major : minor;
        const long long y = alongX ? minor : major;
        uchar* const pixel = bits + y * bytesPerLine + 3 * x;  // Format_RGB888: red, green, blue
        pixel[0] = Pen.Color.R;
        pixel[1] = Pen.Color.G;
        pixel[2] = Pen.Color.B;
    }
}

void TCanvas::VectorLine(QPoint from, QPoint to) {
    if (from == to) return;
    QPen pen(ToQColor(Pen.Color), 1.0, Qt::SolidLine, Qt::FlatCap);
    if (Pen.Style != psSolid) {
        const TDashPattern pattern = Pen.Style == psDash ? DashPattern : DotPattern;
        pen.setDashPattern({qreal(pattern.On), qreal(pattern.Off)});
    }
    Painter.setPen(pen);
    const QPointF centre(0.5, 0.5);
    Painter.drawLine(QPointF(from) + centre, QPointF(to) + centre);
}

void TCanvas::RecordStroke(QPoint from, QPoint to) {
    FStrokes.push_back({from, to, Pen.Width, BackgroundStrokes});
}

void TCanvas::Outline(std::span<const QPoint> points) {
    for (std::size_t i = 0; i < points.size(); ++i)
        RecordStroke(points[i], points[(i + 1) % points.size()]);
    if (Pen.Width <= 1) {
        for (std::size_t i = 0; i < points.size(); ++i)
            CosmeticLine(points[i], points[(i + 1) % points.size()]);
        return;
    }
    ApplyPen();
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}

void TCanvas::MoveTo(int x, int y) {
    Position = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    RecordStroke(Position, to);
    if (Pen.Width <= 1) {
        CosmeticLine(Position, to);
    } else {
        ApplyPen();
        Painter.drawLine(Position, to);
    }
    Position = to;
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void TCanvas::Polyline(std::span<const QPoint> points) {
    if (points.empty()) return;
    if (Pen.Width <= 1) {
        MoveTo(points.front().x(), points.front().y());
        for (const QPoint& point : points.subspan(1))
            LineTo(point.x(), point.y());
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i)
        RecordStroke(points[i - 1], points[i]);
    ApplyPen();
    Painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    Position = points.back();
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    if (Brush.Style == bsSolid) FillRect({left, top, right, bottom});
    // The outline runs through the outermost pixels inside the rectangle.
    const QPoint corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    Outline(corners);
}

void TCanvas::FillRect(const TRect& rect) {
    Painter.fillRect(QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)),
                     ToQColor(Brush.Color));
}

void TCanvas::Polygon(std::span<const QPoint> points) {
    if (Brush.Style == bsSolid) {
        Painter.setPen(Qt::NoPen);
        ApplyBrush();
        Painter.drawPolygon(points.data(), static_cast<int>(points.size()));
    }
    Outline(points);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right == left || bottom == top) return;
    const QPoint box[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
    for (std::size_t i = 0; i < 4; ++i)
        RecordStroke(box[i], box[(i + 1) % 4]);
    ApplyPen();
    ApplyBrush();
    Painter.drawEllipse(QRect(QPoint(left, top), QPoint(right - 2, bottom - 2)));
}

void TCanvas::TextOut(int x, int y, const std::u16string& text) {
    const QFont font = CurrentFont();
    const QPoint baseline(x, y + QFontMetrics(font, MetricsDevice()).ascent());
    const QString string = QString::fromStdU16String(text);
    if (FImage == nullptr) {
        // On a vector device the glyphs are drawn as outlines, which a recorded picture
        // replays at any resolution without scaling the font by the device's.
        QPainterPath path;
        path.addText(baseline, font, string);
        Painter.fillPath(path, ToQColor(Font.Color));
        return;
    }
    Painter.setFont(font);
    Painter.setPen(ToQColor(Font.Color));
    Painter.drawText(baseline, string);
}

int TCanvas::TextWidth(const std::u16string& text) {
    return QFontMetrics(CurrentFont(), MetricsDevice()).horizontalAdvance(QString::fromStdU16String(text));
}

TRect TCanvas::TextBox(int x, int y, const std::u16string& text) {
    const QFontMetrics metrics(CurrentFont(), MetricsDevice());
    // The glyphs' outlines, widened by the pixel antialiasing may touch on each side.
    const QRect ink = metrics.tightBoundingRect(QString::fromStdU16String(text))
                          .translated(x, y + metrics.ascent())
                          .adjusted(-1, -1, 1, 1);
    return {ink.left(), ink.top(), ink.right() + 1, ink.bottom() + 1};
}

int TCanvas::TextHeight() {
    return QFontMetrics(CurrentFont(), MetricsDevice()).height();
}

const QPaintDevice* TCanvas::MetricsDevice() const {
    return FImage != nullptr ? FImage : &MeasuringBitmap();
}

TFigureBitmap::TFigureBitmap() : FImage(FigureWidth, FigureHeight, QImage::Format_RGB888), FCanvas(FImage) {}

void StartFigure(TCanvas& canvas) {
    canvas.Brush = {bsSolid, clWhite};
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    canvas.Font = {"Arial", 11, clBlack, false};
}

std::unique_ptr<TFigureBitmap> NewFigureBitmap() {
    auto bitmap = std::make_unique<TFigureBitmap>();
    StartFigure(bitmap->Canvas());
    return bitmap;
}

}  // namespace velmaro
