// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainicon.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace uhrd {

QImage MakeMainIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false); // few exact colours for the palette

    // A five-pointed star whose arms are ridges: each arm has a lit and a shaded facet, lit
    // from the upper left, so the star looks raised.
    // Measured on the 64-pixel picture; other sizes scale them.
    const double scale = size / 64.0;
    const QPointF centre(size / 2.0, size / 2.0 + 2 * scale);
    const double outer = 30 * scale;
    const double inner = 12.5 * scale;
    const QColor lit(255, 190, 70);
    const QColor shaded(215, 105, 0);
    const QColor outline(150, 65, 0);
    QPointF tips[5];
    QPointF notches[5];
    for (int i = 0; i < 5; ++i) {
        const double tipAngle = -M_PI / 2 + i * 2 * M_PI / 5;
        const double notchAngle = tipAngle + M_PI / 5;
        tips[i] = centre + QPointF(outer * std::cos(tipAngle), outer * std::sin(tipAngle));
        notches[i] = centre + QPointF(inner * std::cos(notchAngle), inner * std::sin(notchAngle));
    }
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const QPointF& before = notches[(i + 4) % 5];
        const QPointF& after = notches[i];
        // The facet that faces the light gets the bright orange.
        const QPointF leftMid = (centre + tips[i] + before) / 3;
        const QPointF rightMid = (centre + tips[i] + after) / 3;
        const bool leftLit = leftMid.x() + leftMid.y() < rightMid.x() + rightMid.y();
        painter.setBrush(leftLit ? lit : shaded);
        painter.drawPolygon(QPolygonF({centre, before, tips[i]}));
        painter.setBrush(leftLit ? shaded : lit);
        painter.drawPolygon(QPolygonF({centre, tips[i], after}));
    }
    QPolygonF starOutline;
    for (int i = 0; i < 5; ++i)
        starOutline << tips[i] << notches[i];
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1.5 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(starOutline);
    painter.end();
    // An icon of 256 colours with a transparent background, as the program's icon always was:
    // drawn without smoothing, the star has a handful of colours, each kept exactly.
    // The colours in the order they first appear, each pixel given the index of its own; a
    // pixel like the one before it takes the same index.
    QImage indexed(size, size, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int y = 0; y < size; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* const out = indexed.scanLine(y);
        for (int x = 0; x < size; ++x) {
            if (x > 0 && row[x] == row[x - 1]) {
                out[x] = out[x - 1];
                continue;
            }
            qsizetype at = palette.indexOf(row[x]);
            if (at < 0) {
                at = palette.size();
                palette.append(row[x]);
            }
            out[x] = uchar(at);
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

QIcon MakeMainIcon() {
    QIcon icon;
    for (const int size : MainIconSizes)
        icon.addPixmap(QPixmap::fromImage(MakeMainIconImage(size)));
    return icon;
}

} // namespace uhrd
