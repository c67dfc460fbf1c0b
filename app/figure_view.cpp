#include "app/figure_view.h"

#include <QPainter>

namespace velmaro {

TFigureView::TFigureView(QWidget* parent) : QWidget(parent) {}

void TFigureView::SetImage(const QImage& image) {
    FImage = image;
    FData.clear();
    FSize = image.size();
    update();
}

void TFigureView::SetImageData(const QByteArray& picture, QSize size) {
    FImage = QImage();
    FData = picture;
    FSize = size;
    update();
}

const QImage& TFigureView::Image() const {
    if (!FData.isEmpty()) {
        FImage.loadFromData(FData);
        FData.clear();
    }
    return FImage;
}

QRect TFigureView::ImageRect() const {
    if (FSize.isEmpty()) return {};
    const QSize size = FSize.scaled(this->size(), Qt::KeepAspectRatio);
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void TFigureView::paintEvent(QPaintEvent*) {
    if (FSize.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(ImageRect(), Image());
}

}  // namespace velmaro
