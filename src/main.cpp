// Start-up: the application object, its title, the one window, the event loop.
#include "platform/application.h"
#include "uhrd/hrdform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::setApplicationTitle(QStringLiteral("Hertzsprung-Russell-Diagramm"));
    uhrd::Thrdform window;
    return platform::runMainWindow(window);
}
