// SPDX-License-Identifier: GPL-3.0-or-later
#include "linelist.h"

#include "listorder.h"

namespace platform {

qsizetype LineList::append(const QString& line) {
    m_starts.push_back(quint32(m_text.size()));
    const QByteArray text = line.toUtf8();
    m_text += text;
    m_plain.push_back(ListOrder::IsPrintableAscii(text));
    return size() - 1;
}

void LineList::clear() {
    m_text.clear();
    m_starts.clear();
    m_starts.shrink_to_fit();
    m_plain.clear();
    m_plain.shrink_to_fit();
}

} // namespace platform
