// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line (and, without the window, the catalogue) is read and checked before
// Qt starts a window system; then the application object, its title, and the window or a run
// without it.
#include "cli/programstart.h"
#include "model/filename.h"
#include "platform/application.h"
#include "platform/startup.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <csignal>

int main(int argc, char** argv) {
    // The system's reasons for a failed write in the user's language (Qt would set it later).
    std::setlocale(LC_ALL, "");
#ifdef SIGPIPE
    // A reader that stops reading ends the program quietly, as it ends other command-line
    // tools, even where the caller ignores the signal.
    std::signal(SIGPIPE, SIG_DFL);
#endif
    const cli::PreparedRun run = cli::PrepareRun(model::ArgumentTexts(argc, argv), stdout, stderr);
    if (run.exitCode)
        return *run.exitCode;
    cli::ChoosePlatform(run, argc, argv);
    const auto application =
        platform::StartApplication(argc, argv, [&run] { return cli::StartFailureLine(run); });
    platform::setApplicationTitle(QStringLiteral("Hertzsprung-Russell-Diagramm"));
    // Qt's own dialogs and buttons speak German like the rest of the window.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    return cli::FinishRun(run, stdout, stderr);
}
