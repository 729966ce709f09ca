// SPDX-License-Identifier: GPL-3.0-or-later
// File names as the system hands them over, kept byte for byte.
//
// On Unix a command-line argument is a string of bytes. File names are usually UTF-8 but need
// not be: an older system may have written "kät.txt" in Latin-1. ArgumentText reads the bytes
// as UTF-8 and keeps each byte that is not part of well-formed UTF-8 as the character
// U+DC80 + byte (a lone low surrogate, which no UTF-8 text gives), so that NativeName gives
// back exactly the bytes of the argument and the file is found under its own name.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace model {

// The text of an argument's bytes, with the bytes that are not UTF-8 kept (see above).
QString ArgumentText(QByteArrayView bytes);

// The arguments after the program's name, as ArgumentText reads them.
QStringList ArgumentTexts(int argc, const char* const* argv);

// The bytes of a name for the system's file calls: UTF-8, with each kept byte given back.
QByteArray NativeName(const QString& name);

// A name as a one-line message may show it: each kept byte and each control character
// (a tab, a line break, an escape) as U+FFFD, the replacement character.
QString ShownName(const QString& name);

} // namespace model
