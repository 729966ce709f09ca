// SPDX-License-Identifier: GPL-3.0-or-later
// A progress window for long work before the main window is there (reading a large catalogue):
// it appears only when the work looks like taking more than half a second, and stays at its end
// until it is destroyed.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class QProgressDialog;

namespace platform {

class ProgressWindow {
public:
    // The window's caption is the application title; `text` says what is being done.
    explicit ProgressWindow(const QString& text);
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // So much of the whole is done; lets the window paint itself.
    void report(qint64 done, qint64 whole);

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace platform
