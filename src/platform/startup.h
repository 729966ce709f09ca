// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the application object, with our own word when Qt cannot start a window system.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// Creates the application object (which takes Qt's own options out of argc and argv). While
// it starts, Qt may print notes about its surroundings ("XDG_RUNTIME_DIR not set") and, when
// it finds no display, ends the program with its own messages and an abort. Those messages are
// held back: when the start succeeds they are handed on, in their order, to the message
// handler in place; when Qt gives up, the line that `failureLine` gives goes to standard error in
// their place and the program ends with exit code 1.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv,
                                               std::function<QString()> failureLine);

} // namespace platform
