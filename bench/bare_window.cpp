// The yardstick of the window's start-up: a bare Qt Widgets window with one line edit, ended
// once it has painted.
#include <QApplication>
#include <QLineEdit>

#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLineEdit edit;
    const velmaro::bench::TQuitAfterFirstPaint quit(edit);
    edit.show();
    return QApplication::exec();
}
