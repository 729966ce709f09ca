// SPDX-License-Identifier: GPL-3.0-or-later
#include "quoted.h"

#include <QCoreApplication>

namespace model {

QString Quoted(const QString& text) {
    //: The quotation marks around a name or value the user gave.
    return QCoreApplication::translate("model::Quoted", "„%1“").arg(text);
}

QString OneOf(const QStringList& quotedTexts) {
    if (quotedTexts.size() < 2)
        return quotedTexts.join(QString());
    //: The last two of a choice of names: "„A“, „B“ oder „C“".
    return QCoreApplication::translate("model::Quoted", "%1 oder %2")
        .arg(quotedTexts.mid(0, quotedTexts.size() - 1).join(QStringLiteral(", ")),
             quotedTexts.back());
}

} // namespace model
