/*
 * Paints the program's dice-pair picture. PaintDicePair fits a square into the given area and
 * paints two rotated dice in it through PaintArtDie, which draws one die's rounded body and places
 * its pips from PipSpots. Each die's transform is saved and restored, so the caller's painter
 * keeps its own state.
 */
#include "ui/art.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "ui/pips.h"

namespace quintok {

namespace {

// One die seen from above, turned by angle degrees about its centre.
void PaintArtDie(QPainter& painter, QPointF centre, double side, double angle, int value,
                 const QColor& pipColor)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF body(-side / 2, -side / 2, side, side);
    // The outline is at least one pixel wide, so the smallest icon sizes still show an edge.
    painter.setPen(QPen(QColor(0x16, 0x24, 0x26), std::max(1.0, side * 0.07)));
    painter.setBrush(QColor(0xFB, 0xF8, 0xEE));
    painter.drawRoundedRect(body, side * 0.2, side * 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pipColor);
    const double radius = side * 0.1;
    // The icon's faces are mirrored: its three runs from top right to bottom left.
    for (const PipSpot& pip : PipSpots(value)) {
        // A Column or Row of 0 puts the pip at the die's centre, and each step moves it a quarter
        // side.
        const QPointF at(body.left() + (0.5 - 0.25 * pip.Column) * side,
                         body.top() + (0.5 + 0.25 * pip.Row) * side);
        painter.drawEllipse(at, radius, radius);
    }
    painter.restore();
}

}  // namespace

void PaintDicePair(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // For a 100 by 60 area, size is 60 and the origin sits 30 left of and above the centre. side
    // is then 31.2.
    const double size = std::min(area.width(), area.height());
    const QPointF origin(area.center().x() - size / 2, area.center().y() - size / 2);
    const double side = size * 0.52;
    // The offsets 0.345 and 0.655 add to 1, so the dice sit symmetrically about the square's
    // centre. The five is painted second, so it overlaps the three.
    PaintArtDie(painter, origin + QPointF(size * 0.345, size * 0.345), side, -15, 3,
                QColor(0x0E, 0x5A, 0x60));
    PaintArtDie(painter, origin + QPointF(size * 0.655, size * 0.655), side, 12, 5,
                QColor(0xA8, 0x22, 0x2A));
    painter.restore();
}

}  // namespace quintok
