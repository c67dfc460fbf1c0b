// The window's start-up to its first painted sheet: the steps of the program's main, ended
// once the window has painted.
#include <QApplication>
#include <QTranslator>

#include "app/application_setup.h"
#include "app/main_window.h"
#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QTranslator qtTexts;
    velmaro::SetUpApplication(qtTexts);
    velmaro::TfrmMain window;
    const velmaro::bench::TQuitAfterFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
