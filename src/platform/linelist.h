// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of text added one by one, held as UTF-8 in one buffer with the start of each: a list
// box of half a million names takes a few bytes more than the names, not a string object each.
#pragma once

#include "model/utf8.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace platform {

class LineList {
public:
    // Adds a line at the end; gives its number (from 0).
    qsizetype append(const QString& line);
    // Whether line i holds only printable ASCII characters.
    bool isPlain(qsizetype i) const { return m_plain[std::size_t(i)]; }
    qsizetype size() const { return qsizetype(m_starts.size()); }
    QString at(qsizetype i) const { return model::Utf8LineText(utf8At(i)); }
    QByteArrayView utf8At(qsizetype i) const {
        const qsizetype start = m_starts[std::size_t(i)];
        const qsizetype end =
            std::size_t(i + 1) < m_starts.size() ? m_starts[std::size_t(i + 1)] : m_text.size();
        return QByteArrayView(m_text.constData() + start, end - start);
    }
    void clear();

private:
    QByteArray m_text;
    std::vector<quint32> m_starts; // a list box's text stays far below 4 GB
    std::vector<bool> m_plain;
};

} // namespace platform
