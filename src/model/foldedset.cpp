// SPDX-License-Identifier: GPL-3.0-or-later
#include "foldedset.h"

#include <QHash>

namespace model {

FoldedSet::FoldedSet(std::function<QString(qsizetype)> foldedText)
    : m_foldedText(std::move(foldedText)) {}

void FoldedSet::reserve(qsizetype items) {
    if (2 * items > qsizetype(m_slots.size()))
        grow(items);
}

void FoldedSet::grow(qsizetype items) {
    std::size_t size = 16;
    while (size < std::size_t(2 * items))
        size *= 2;
    std::vector<quint32> oldSlots(size, 0);
    std::vector<quint32> oldHashes(size, 0);
    m_slots.swap(oldSlots);
    m_hashes.swap(oldHashes);
    for (std::size_t k = 0; k < oldSlots.size(); ++k) {
        if (oldSlots[k] == 0)
            continue;
        std::size_t i = slotOf(oldHashes[k]);
        while (m_slots[i] != 0)
            i = (i + 1) & (m_slots.size() - 1);
        m_slots[i] = oldSlots[k];
        m_hashes[i] = oldHashes[k];
    }
}

qsizetype FoldedSet::insert(qsizetype item, const QString& folded) {
    if (2 * (m_size + 1) > qsizetype(m_slots.size()))
        grow(2 * (m_size + 1));
    const quint32 hash = quint32(qHash(folded));
    for (std::size_t i = slotOf(hash);; i = (i + 1) & (m_slots.size() - 1)) {
        if (m_slots[i] == 0) {
            m_slots[i] = quint32(item + 1);
            m_hashes[i] = hash;
            ++m_size;
            return -1;
        }
        if (m_hashes[i] == hash && m_foldedText(m_slots[i] - 1) == folded)
            return qsizetype(m_slots[i]) - 1;
    }
}

qsizetype FoldedSet::find(const QString& folded) const {
    if (m_size == 0)
        return -1;
    const quint32 hash = quint32(qHash(folded));
    for (std::size_t i = slotOf(hash); m_slots[i] != 0; i = (i + 1) & (m_slots.size() - 1))
        if (m_hashes[i] == hash && m_foldedText(m_slots[i] - 1) == folded)
            return qsizetype(m_slots[i]) - 1;
    return -1;
}

void FoldedSet::clear() {
    m_slots.clear();
    m_hashes.clear();
    m_size = 0;
}

} // namespace model
