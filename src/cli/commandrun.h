// SPDX-License-Identifier: GPL-3.0-or-later
// Running the program from its command line: with the window, or driving the same window
// without showing it on a screen, through the handlers that a user's clicks run.
#pragma once

#include "model/cataloguelines.h"
#include "model/commandline.h"

#include <QStringList>
#include <cstdio>

namespace uhrd {

// Exit codes of a run.
enum ExitCode : int { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// Whether the arguments (after the program's name) ask for a run without a screen: any
// option but another catalogue, --help, --version, or a wrong command line of our options only.
bool WantsOffscreen(const QStringList& arguments);

// Before the application object exists: chooses Qt's offscreen platform when the arguments
// ask for a run without a screen and neither QT_QPA_PLATFORM nor -platform names a platform.
void PrepareCommandLine(int argc, char** argv);

// The program, once the application object exists: the window (with another catalogue if
// asked) until it is closed, or a run without the window. Gives the exit code.
int RunProgram(const QStringList& arguments);

// The steps and outputs of the options in the window, unseen: overlays, selection, star, plot,
// then the picture, the lists and the table. Lines go to `out`, messages to `err`, in UTF-8.
int RunWithoutWindow(const CommandLine& options, const CatalogueLines& catalogue, std::FILE* out,
                     std::FILE* err);

} // namespace uhrd
