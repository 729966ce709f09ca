// SPDX-License-Identifier: GPL-3.0-or-later
#include "markerrecord.h"

namespace model {

void MarkerRecord::add(QPoint point) {
    m_latest.insert(point, m_drawn.size());
    m_drawn.append(point);
    // Plot runs without a painting in between draw the same points again and again.
    if (m_drawn.size() > 2 * m_latest.size() + 64)
        compact();
}

void MarkerRecord::clear() {
    m_drawn.clear();
    m_latest.clear();
}

QList<QPoint> MarkerRecord::points() const {
    QList<QPoint> points;
    points.reserve(m_latest.size());
    for (qsizetype i = 0; i < m_drawn.size(); ++i)
        if (m_latest.value(m_drawn[i]) == i)
            points.append(m_drawn[i]);
    return points;
}

void MarkerRecord::compact() {
    const QList<QPoint> kept = points();
    clear();
    for (const QPoint& point : kept)
        add(point);
}

} // namespace model
