// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardstreams.h"

#include "model/systemreason.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cerrno>

namespace cli {

void WriteLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

void Printer::print(const QString& text) {
    if (m_error != 0)
        return;
    const QByteArray bytes = text.toUtf8();
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_stream) !=
        std::size_t(bytes.size()))
        m_error = errno != 0 ? errno : EIO;
}

bool Printer::finish() {
    errno = 0;
    if (m_error == 0 && (std::fflush(m_stream) != 0 || std::ferror(m_stream)))
        m_error = errno != 0 ? errno : EIO;
    return m_error == 0;
}

int Printer::failure(std::FILE* err, int code) const {
    if (m_error == EPIPE)
        return code;
    WriteLine(err,
              QCoreApplication::translate("cli::StandardStreams",
                                          "Die Standardausgabe lässt sich nicht schreiben (%1).")
                  .arg(model::SystemReason(m_error)));
    return ExitFailed;
}

int PrintAll(const QString& text, std::FILE* out, std::FILE* err) {
    Printer printer(out);
    printer.print(text);
    return printer.finish() ? ExitOk : printer.failure(err, ExitOk);
}

void TellNotSaved(std::FILE* err, Output output, const QString& reason) {
    const char* const texts[] = {
        QT_TRANSLATE_NOOP("cli::CommandRun", "Das Bild wurde nicht gespeichert: %1"),
        QT_TRANSLATE_NOOP("cli::CommandRun", "Die Tabelle wurde nicht gespeichert: %1"),
        QT_TRANSLATE_NOOP("cli::CommandRun", "Das Arbeitsblatt wurde nicht gespeichert: %1")};
    WriteLine(err, QCoreApplication::translate("cli::CommandRun", texts[int(output)]).arg(reason));
}

} // namespace cli
