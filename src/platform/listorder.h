// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a sorted list box: alphabetical for German, letter case ignored (the platform's
// collator), ties broken by the texts' code units so that the order is total.
//
// Comparing through the collator costs about a third of a microsecond, which makes sorting a
// list of several hundred thousand names take seconds. Lines of printable ASCII characters are
// therefore compared by a table of each character's rank in the collator's order, taken from the
// collator itself; that gives the collator's answer for such lines as long as it orders them
// character by character, which the table's set-up tests on probe texts before it is used.
// Other lines go to the collator.
#pragma once

#include <QByteArrayView>
#include <QCollator>
#include <QString>
#include <array>

namespace platform {

class ListOrder {
public:
    ListOrder();
    // Whether a comes before b; both given as UTF-8. `plain` tells that both are known to be
    // printable ASCII (IsPrintableAscii), which saves looking.
    bool lessThan(QByteArrayView a, QByteArrayView b, bool plain = false) const;
    bool lessThan(const QString& a, const QString& b) const;

    // Whether the text holds only printable ASCII characters (0x20 to 0x7E).
    static bool IsPrintableAscii(QByteArrayView text);

    // The ranks of a printable ASCII text's first 12 characters, packed so that keys compare as
    // the texts' beginnings do: of two such texts whose keys differ, the one with the smaller
    // key comes first. Sorting by keys first spares most comparisons of whole texts.
    // (Twelve characters keep a key and a line number in 24 bytes.)
    struct Key {
        quint64 high = 0;
        quint32 low = 0;     // characters 9 to 12
        bool usable = false; // false for other texts, or when the rank table is not used
        bool operator<(const Key& other) const {
            return high != other.high ? high < other.high : low < other.low;
        }
        bool operator==(const Key& other) const { return high == other.high && low == other.low; }
    };
    Key key(QByteArrayView text, bool plain) const;

private:
    // The order of a and b by the collator alone, ties broken by code units: -1, 0 or 1.
    int collatorOrder(const QString& a, const QString& b) const;
    // The order by the rank table, for printable ASCII texts.
    int rankOrder(QByteArrayView a, QByteArrayView b) const;
    // Made at the first comparison, so that a list box that never sorts pays nothing for it.
    void makeRanks() const;

    QCollator m_collator;
    // The rank of each printable ASCII character (0x20 to 0x7E) in the collator's order;
    // characters the collator counts as equal share a rank; used only when the probes agree.
    mutable std::array<quint8, 128> m_rank{};
    mutable bool m_ranked = false;
    mutable bool m_made = false;
};

} // namespace platform
