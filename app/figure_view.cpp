#include "app/figure_view.h"

#include <QPainter>

namespace velmaro {

TFigureView::TFigureView(QWidget* parent) : QWidget(parent) {}

void TFigureView::SetImage(const QImage& image) {
    FImage = image;
    update();
}

QRect TFigureView::ImageRect() const {
    if (FImage.isNull()) return {};
    const QSize size = FImage.size().scaled(this->size(), Qt::KeepAspectRatio);
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void TFigureView::paintEvent(QPaintEvent*) {
    if (FImage.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(ImageRect(), FImage);
}

}  // namespace velmaro
