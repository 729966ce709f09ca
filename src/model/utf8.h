// SPDX-License-Identifier: GPL-3.0-or-later
// Well-formed UTF-8: which bytes form a character and where a fault lies.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace model {

// The length (1 to 4) of the well-formed UTF-8 character at the start of the bytes, or 0 when
// they do not start with one. Overlong forms, surrogates and code points beyond U+10FFFF are
// not well-formed.
int Utf8CharacterLength(QByteArrayView bytes);

// The offset of the first byte that is not part of well-formed UTF-8, or -1 when all is.
qsizetype FirstInvalidUtf8(QByteArrayView bytes);

// The text of one line's UTF-8 bytes. A byte order mark at its start stays the character it is
// (U+FEFF), as it does anywhere else in the line; QString::fromUtf8 would drop it, and a
// catalogue's line would read differently from what the catalogue check saw.
QString Utf8LineText(QByteArrayView line);
// The same text put into `text`, whose memory is used again: for reading many lines in turn.
void AssignUtf8Line(QString& text, QByteArrayView line);

} // namespace model
