// SPDX-License-Identifier: GPL-3.0-or-later
#include "listorder.h"

#include "model/utf8.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace platform {

namespace {

constexpr char FirstPrintable = 0x20;
constexpr char LastPrintable = 0x7E;

int Sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

bool ListOrder::IsPrintableAscii(QByteArrayView text) {
    for (const char c : text)
        if (c < FirstPrintable || c > LastPrintable)
            return false;
    return true;
}

ListOrder::ListOrder() {
    m_collator.setLocale(QLocale(QLocale::German, QLocale::Germany));
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

int ListOrder::collatorOrder(const QString& a, const QString& b) const {
    const int order = Sign(m_collator.compare(a, b));
    return order != 0 ? order : Sign(QString::compare(a, b));
}

int ListOrder::rankOrder(QByteArrayView a, QByteArrayView b) const {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int ra = m_rank[std::size_t(a[i])];
        const int rb = m_rank[std::size_t(b[i])];
        if (ra != rb)
            return ra < rb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Alike but for letter case: by code units, as the collator's tie is broken.
    return Sign(a.compare(b));
}

void ListOrder::makeRanks() const {
    m_made = true;
    QStringList characters;
    for (char c = FirstPrintable; c <= LastPrintable; ++c)
        characters << QString(QLatin1Char(c));
    std::sort(characters.begin(), characters.end(),
              [this](const QString& a, const QString& b) { return m_collator.compare(a, b) < 0; });
    int rank = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (i > 0 && m_collator.compare(characters[i - 1], characters[i]) != 0)
            ++rank;
        m_rank[std::size_t(characters[i][0].unicode())] = quint8(rank);
    }

    // Probes: pairs that a collator ordering character by character orders as the table does,
    // and one that skips blanks, hyphens or apostrophes, or weighs them only after the letters,
    // does not.
    static const char* const probes[][2] = {{"a-c", "ab"},
                                            {"a'c", "ab"},
                                            {"a c", "ab"},
                                            {"a,c", "ab"},
                                            {"a.c", "ab"},
                                            {"a(c", "ab"},
                                            {"a+c", "ab"},
                                            {"a0", "a-"},
                                            {"-b", "a"},
                                            {" b", "a"},
                                            {"b-", "b"},
                                            {"b ", "b"},
                                            {"a9", "aA"},
                                            {"Ab", "aA"},
                                            {"a", "A"},
                                            {"ab", "AC"},
                                            {"UMa 61", "UMa 6A"},
                                            {"Tau ,s76164", "Tau 1"},
                                            {"Psc Zeta B", "Psc Zeta B "}};
    for (const auto& probe : probes) {
        const QByteArrayView a(probe[0]);
        const QByteArrayView b(probe[1]);
        const QString textA = QString::fromLatin1(probe[0]);
        const QString textB = QString::fromLatin1(probe[1]);
        if (rankOrder(a, b) != collatorOrder(textA, textB) ||
            rankOrder(b, a) != collatorOrder(textB, textA))
            return;
    }
    m_ranked = true;
}

ListOrder::Key ListOrder::key(QByteArrayView text, bool plain) const {
    if (!m_made)
        makeRanks();
    Key key;
    if (!m_ranked || !plain)
        return key;
    key.usable = true;
    // Eight bits a character, its rank + 1, so that a text's end (0) comes before any
    // character.
    for (qsizetype i = 0; i < 12; ++i) {
        const quint32 part = i < text.size() ? m_rank[std::size_t(text[i])] + 1u : 0u;
        if (i < 8)
            key.high = (key.high << 8) | part;
        else
            key.low = (key.low << 8) | part;
    }
    return key;
}

bool ListOrder::lessThan(QByteArrayView a, QByteArrayView b, bool plain) const {
    if (!m_made)
        makeRanks();
    if (m_ranked && (plain || (IsPrintableAscii(a) && IsPrintableAscii(b))))
        return rankOrder(a, b) < 0;
    return collatorOrder(model::Utf8LineText(a), model::Utf8LineText(b)) < 0;
}

bool ListOrder::lessThan(const QString& a, const QString& b) const {
    return lessThan(QByteArrayView(a.toUtf8()), QByteArrayView(b.toUtf8()));
}

} // namespace platform
