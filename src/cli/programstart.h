// SPDX-License-Identifier: GPL-3.0-or-later
// Running the program from its command line: with the window, or driving the same window
// without showing it on a screen, through the handlers that a user's clicks run.
//
// Everything that needs no window system is done before Qt starts one (PrepareRun): reading
// the command line, --help and --version, the refusal of outputs that would overwrite the
// catalogue or one another, and, for a run without the window, reading and checking the
// catalogue. A wrong line or a refused catalogue thus ends the program with its one line even
// where there is no display. The window reads its catalogue once it can show a progress window.
#pragma once

#include "model/cataloguelines.h"
#include "model/commandline.h"

#include <QStringList>
#include <cstdio>
#include <optional>

namespace cli {

// What the command line asks for, read and checked before a window system starts.
struct PreparedRun {
    model::CommandLine options;
    model::CatalogueLines catalogue; // without the window: the lines of an accepted catalogue file
    std::optional<int> exitCode;     // the run has ended already with this code
};

// Reads the arguments, prints help or version to `out`, refuses outputs that would overwrite
// the catalogue or each other, and for a run without the window reads and checks the
// catalogue; errors go to `err`. Needs no application object.
PreparedRun PrepareRun(const QStringList& arguments, std::FILE* out, std::FILE* err);

// Before the application object exists: for a run without the window, chooses Qt's offscreen
// platform unless QT_QPA_PLATFORM or -platform names one, and quietens Qt's notes.
void ChoosePlatform(const PreparedRun& run, int argc, char** argv);

// The line for standard error when Qt cannot start a window system (no display): for the
// window, the refusal of its catalogue (read here) when the catalogue is refused.
QString StartFailureLine(const PreparedRun& run);

// Once the application object exists: the window (with another catalogue if asked) until it is
// closed, or the run without the window. Gives the exit code.
int FinishRun(const PreparedRun& run, std::FILE* out, std::FILE* err);

// PrepareRun and FinishRun, with standard output and error, once the application object exists.
int RunProgram(const QStringList& arguments);

} // namespace cli
