// The window's start-up to its first painted sheet: the steps of the program's main, ended
// once the window has painted.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/main_window.h"
#include "first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Velmaro");
    QApplication::setApplicationName("Velmaro");
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Croatian), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    velmaro::TfrmMain window;
    const velmaro::bench::TQuitAfterFirstPaint quit(window);
    window.show();
    return QApplication::exec();
}
