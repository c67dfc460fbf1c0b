// The picture on the "Slike" page: one figure drawn at the largest size that fits the
// widget with its aspect ratio kept, centred.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace velmaro {

class TFigureView : public QWidget {
  public:
    explicit TFigureView(QWidget* parent);

    void SetImage(const QImage& image);
    const QImage& Image() const { return FImage; }

    // Where the image is drawn within the widget; empty without an image.
    QRect ImageRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage FImage;
};

}  // namespace velmaro
