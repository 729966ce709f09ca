// SPDX-License-Identifier: GPL-3.0-or-later
// Quoting what the user gave in messages: a name, a value or a file's name.
#pragma once

#include <QString>
#include <QStringList>

namespace model {

// The text in the quotation marks of the user's language: „Sirius“ in German, “Sirius” in
// English.
QString Quoted(const QString& text);

// Quoted texts as a choice: "„A“, „B“ oder „C“"; one text as it is, none as nothing.
QString OneOf(const QStringList& quotedTexts);

} // namespace model
