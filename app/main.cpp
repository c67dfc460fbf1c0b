// velmaro: the window program.
#include <QApplication>
#include <QTranslator>
#include <cstdlib>

#include "app/application_setup.h"
#include "app/main_window.h"

namespace {

// Exit status when no window can be opened (no display, or the platform plugin fails to
// start); scripts/run.sh then runs velmaro-cli instead.
constexpr int NoDisplayStatus = 4;

QtMessageHandler DefaultMessageHandler = nullptr;

// While the application starts, a fatal message means the platform could not be opened.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    DefaultMessageHandler(type, context, message);
    if (type == QtFatalMsg) std::_Exit(NoDisplayStatus);
}

}  // namespace

int main(int argc, char* argv[]) {
    DefaultMessageHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(DefaultMessageHandler);
    QTranslator qtTexts;
    velmaro::SetUpApplication(qtTexts);

    velmaro::TfrmMain window;
    window.show();
    // "velmaro FILE": the desktop passes the project the user opened.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        window.OpenProjectFile(arguments[1].toUtf8().toStdString());
    return QApplication::exec();
}
