// The yardstick of velmaro-cli's start-up: a bare Qt program on the offscreen platform that
// writes one line of text on a figure-sized image into the JPEG file its argument names.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* qtArgv[] = {argv[0], platform, offscreen, nullptr};
    int qtArgc = 3;
    QGuiApplication application(qtArgc, qtArgv);
    QImage image(820, 520, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QFont font("Arial");
        font.setPixelSize(15);
        painter.setFont(font);
        painter.drawText(20, 40, "Slika 1: Pogled na zid");
    }
    return image.save(argv[1], "JPEG", 95) ? 0 : 1;
}
