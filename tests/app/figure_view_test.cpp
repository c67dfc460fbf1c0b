#include "app/figure_view.h"

#include <QBuffer>
#include <QTest>

namespace velmaro {

class FigureViewTest : public QObject {
    Q_OBJECT

  private slots:
    void fitsKeepingAspectRatioCentred_data() {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("a square area leaves bands above and below")
            << QSize(600, 600) << QRect(0, 110, 600, 380);
        QTest::newRow("a wide area leaves bands left and right")
            << QSize(1000, 300) << QRect(263, 0, 473, 300);
        QTest::newRow("an area larger than the figure enlarges it")
            << QSize(1640, 1100) << QRect(0, 30, 1640, 1040);
    }
    void fitsKeepingAspectRatioCentred() {
        QFETCH(QSize, view);
        QFETCH(QRect, expected);
        TFigureView figure(nullptr);
        figure.resize(view);
        QCOMPARE(figure.ImageRect(), QRect());
        figure.SetImage(QImage(820, 520, QImage::Format_RGB888));
        QCOMPARE(figure.ImageRect(), expected);
    }

    void imageFileDecodedWhenAskedFor() {
        QImage image(820, 520, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray data;
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(image.save(&buffer, "PNG"));
        TFigureView figure(nullptr);
        figure.resize(600, 600);
        figure.SetImageData(data, image.size());
        QCOMPARE(figure.ImageRect(), QRect(0, 110, 600, 380));
        QCOMPARE(figure.Image(), image);
        figure.SetImage(QImage());
        QCOMPARE(figure.ImageRect(), QRect());
        QVERIFY(figure.Image().isNull());
    }
};

}  // namespace velmaro

QTEST_MAIN(velmaro::FigureViewTest)
#include "figure_view_test.moc"
