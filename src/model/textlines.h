// SPDX-License-Identifier: GPL-3.0-or-later
// Text split into lines, as the catalogue and the example-star list are held.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace model {

// The lines of UTF-8 text, one item a line, kept exactly (trailing blanks included); a final
// line break ends the last line.
QStringList SplitLines(const QByteArray& utf8);

} // namespace model
