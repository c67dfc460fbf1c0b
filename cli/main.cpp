#include <QtGlobal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "draw/offscreen_application.h"

int main(int argc, char* argv[]) {
    // Standard error carries the tool's own messages; Qt's notes about the environment (such
    // as a missing runtime directory) are left out, its errors are not.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
    });
    // The figures' text needs a Qt application; the tool shows no window and needs no display.
    velmaro::TOffscreenApplication application(argv[0]);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return velmaro::RunCli(args, std::cout, std::cerr);
}
