// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "replaceable.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace platform {

namespace {

void showMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Replaceable<ErrorReporter>& reporter() {
    static Replaceable<ErrorReporter> current{showMessageBox};
    return current;
}

} // namespace

QString& shownTitle() {
    static QString title;
    return title;
}

void setApplicationName(const QString& name) {
    QCoreApplication::setApplicationName(name);
}

void setApplicationTitle(const QString& title) {
    shownTitle() = title;
}

QString applicationTitle() {
    return shownTitle().isEmpty() ? QCoreApplication::applicationName() : shownTitle();
}

int runMainWindow(QWidget& window, const std::function<void()>& shown) {
    window.show();
    if (shown)
        shown();
    return QApplication::exec();
}

void processMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QString errorReportText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void setErrorReporter(ErrorReporter newReporter) {
    reporter().replace(std::move(newReporter));
}

void resetErrorReporter() {
    reporter().reset();
}

void reportError(const std::exception& error) {
    // The program's own errors carry their German text, which is looked up for the user's
    // language; any other text stays as it is.
    (*reporter())(applicationTitle(), errorReportText(QCoreApplication::translate(
                                          "platform::ErrorReport", error.what())));
}

} // namespace platform
