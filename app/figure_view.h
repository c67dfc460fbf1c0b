// The picture on the "Slike" page: one figure drawn at the largest size that fits the
// widget with its aspect ratio kept, centred.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace velmaro {

class TFigureView : public QWidget {
  public:
    explicit TFigureView(QWidget* parent);

    void SetImage(const QImage& image);
    // The image of an image file's bytes `picture`, of `size` as its header gives it, decoded only
    // when it is first drawn or asked for.
    void SetImageData(const QByteArray& picture, QSize size);
    const QImage& Image() const;

    // Where the image is drawn within the widget; empty without an image.
    QRect ImageRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    mutable QImage FImage;
    mutable QByteArray FData;  // not yet decoded into FImage
    QSize FSize;
};

}  // namespace velmaro
