// SPDX-License-Identifier: GPL-3.0-or-later
// The application object's services: title, pending-event processing, the standard error
// report, and the guard through which every event handler is dispatched.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

namespace platform {

// The application's name: the same in every language, as X11 gives it to the windows as their
// class, which the desktop entry names.
void setApplicationName(const QString& name);
// The title of the program's message windows, in the user's language; the name until set.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Shows the main window and handles events until it is closed; gives the exit code. `shown`,
// if given, runs once the window has been shown, before the first event.
int runMainWindow(QWidget& window, const std::function<void()>& shown = {});

// Lets every pending event run to its end, then returns.
void processMessages();

// What the standard error report shows: the error's text, followed by a full stop when its last
// character comes after the full stop in the character code table.
QString errorReportText(const QString& message);

// Receives each error report: caption and text. The default shows a message box with a stop
// icon and an OK button; tests put a recorder in its place.
using ErrorReporter = std::function<void(const QString& caption, const QString& text)>;
void setErrorReporter(ErrorReporter reporter);
void resetErrorReporter();

// Reports an error that ended an event handler.
void reportError(const std::exception& error);

// Runs an event handler; an error it throws ends it and is reported, never crossing the event
// loop.
template <class Handler> void dispatch(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        reportError(error);
    }
}

} // namespace platform
