#include "ui/art.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QSize>
#include <algorithm>
#include <utility>
#include <vector>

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
    painter.setPen(QPen(QColor(0x16, 0x24, 0x26), std::max(1.0, side * 0.07)));
    painter.setBrush(QColor(0xFB, 0xF8, 0xEE));
    painter.drawRoundedRect(body, side * 0.2, side * 0.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pipColor);
    const double radius = side * 0.1;
    // The icon's faces are mirrored: its three runs from top right to bottom left.
    for (const PipSpot& pip : PipSpots(value)) {
        const QPointF at(body.left() + (0.5 - 0.25 * pip.Column) * side,
                         body.top() + (0.5 + 0.25 * pip.Row) * side);
        painter.drawEllipse(at, radius, radius);
    }
    painter.restore();
}

// Paints the dice pair into every pixmap it is asked for, at that pixmap's
// own size, so the icon needs no stock of prepared sizes. A size once painted
// is kept: Qt asks for the same sizes again (an X11 window is handed its icon
// twice while it is created), and the painting never changes.
class DicePairIconEngine final : public QIconEngine {
public:
    explicit DicePairIconEngine(QList<QSize> offered) : offered_(std::move(offered)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        PaintDicePair(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const auto kept = std::find_if(painted_.cbegin(), painted_.cend(),
                                       [&size](const QPixmap& p) { return p.size() == size; });
        if (kept != painted_.cend())
            return *kept;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        painted_.push_back(pixmap);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return offered_; }

    QString key() const override { return QStringLiteral("quintok-dice-pair"); }
    QIconEngine* clone() const override { return new DicePairIconEngine(*this); }

private:
    QList<QSize> offered_;
    std::vector<QPixmap> painted_;
};

QList<QSize> Squares(std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (int side : sides)
        sizes.append(QSize(side, side));
    return sizes;
}

}  // namespace

void PaintDicePair(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = std::min(area.width(), area.height());
    const QPointF origin(area.center().x() - size / 2, area.center().y() - size / 2);
    const double side = size * 0.52;
    PaintArtDie(painter, origin + QPointF(size * 0.345, size * 0.345), side, -15, 3,
                QColor(0x0E, 0x5A, 0x60));
    PaintArtDie(painter, origin + QPointF(size * 0.655, size * 0.655), side, 12, 5,
                QColor(0xA8, 0x22, 0x2A));
    painter.restore();
}

// QIcon takes ownership of the engine.
QIcon WindowIcon()
{
    // Title bar, task bar and window list sizes. On X11 a window sends every
    // offered size to the server as pixels when it is created, each painted
    // first: offering 128 and 256 as well made painting and sending the icon
    // about a fifth of the game's start-up work, and 22 and 24, which a panel
    // scales from 32, cost almost a percent more. Larger pictures of the
    // program come from the installed icon files.
    return QIcon(new DicePairIconEngine(Squares({16, 32, 48, 64})));
}

}  // namespace quintok
