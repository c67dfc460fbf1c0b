#include "app/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace velmaro {

void SetUpApplication(QTranslator& qtTexts) {
    QApplication::setOrganizationName("Velmaro");
    QApplication::setApplicationName("Velmaro");
    QApplication::setApplicationDisplayName("Velmaro");
    QGuiApplication::setDesktopFileName("velmaro");
    // Qt's own dialogs (the file dialogs, their buttons) speak Croatian like the program.
    if (qtTexts.load(QLocale(QLocale::Croatian), "qtbase", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
}

}  // namespace velmaro
