// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <QList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A message handler is a plain function: what it needs lives here, for the one start.
std::function<QString()> FailureLine;
QList<HeldMessage> Held;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt gives up starting: it would abort after this message.
        const QByteArray line = FailureLine().toUtf8() + '\n';
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Held.append({type, QByteArray(context.file), context.line, QByteArray(context.function),
                 QByteArray(context.category), text});
}

const char* OrNull(const QByteArray& text) {
    return text.isEmpty() ? nullptr : text.constData();
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv,
                                               std::function<QString()> failureLine) {
    FailureLine = std::move(failureLine);
    Held.clear();
    const QtMessageHandler before = qInstallMessageHandler(Hold);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(before);
    for (const HeldMessage& message : std::exchange(Held, {})) {
        const QMessageLogContext context(OrNull(message.file), message.line,
                                         OrNull(message.function), message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return application;
}

} // namespace platform
