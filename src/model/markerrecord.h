// SPDX-License-Identifier: GPL-3.0-or-later
// The star markers drawn onto the diagram since its last painting, so that an output can draw
// the diagram as shown: at another scale, or as vectors.
#pragma once

#include <QHash>
#include <QList>
#include <QPoint>

namespace model {

class MarkerRecord {
public:
    // A marker drawn centred on the point.
    void add(QPoint point);
    void clear();
    // The points in the order their markers were drawn. A point drawn again counts only where
    // it was drawn last: a marker covers the same pixels in the same colours wherever it lies,
    // so its last drawing decides what those pixels show.
    QList<QPoint> points() const;

private:
    void compact();

    QList<QPoint> m_drawn;             // every drawing since the painting, in order
    QHash<QPoint, qsizetype> m_latest; // a point's last place in m_drawn
};

} // namespace model
