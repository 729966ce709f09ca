// SPDX-License-Identifier: GPL-3.0-or-later
#include "textlines.h"

namespace model {

QStringList SplitLines(const QByteArray& utf8) {
    QStringList lines = QString::fromUtf8(utf8).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace model
