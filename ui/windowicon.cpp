#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <algorithm>
#include <vector>

#include "ui/art.h"
#include "ui/bakedicon.h"

namespace quintok {

namespace {

// The pixels the build painted for a square of this size, or a null pixmap.
QPixmap BakedPixmap(const QSize& size)
{
    const std::span<const BakedIcon> baked = BakedWindowIcons();
    const auto found = std::find_if(baked.begin(), baked.end(), [&size](const BakedIcon& icon) {
        return size == QSize(icon.Side, icon.Side);
    });
    if (found == baked.end())
        return {};
    const QImage image(reinterpret_cast<const uchar*>(found->Pixels), found->Side, found->Side,
                       found->Side * static_cast<qsizetype>(sizeof(std::uint32_t)),
                       QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(image);
}

// Gives the dice pair for every pixmap it is asked for, at that pixmap's own
// size, never scaled from another size. The sizes a window offers come as
// the build painted them; any other is painted here. A size once given is
// kept: Qt asks for the same sizes again (an X11 window is handed its icon
// twice while it is created).
class DicePairIconEngine final : public QIconEngine {
public:
    DicePairIconEngine()
    {
        for (const BakedIcon& icon : BakedWindowIcons())
            offered_.append(QSize(icon.Side, icon.Side));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        PaintDicePair(*painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const auto kept = std::find_if(kept_.cbegin(), kept_.cend(),
                                       [&size](const QPixmap& p) { return p.size() == size; });
        if (kept != kept_.cend())
            return *kept;
        QPixmap pixmap = BakedPixmap(size);
        if (pixmap.isNull()) {
            pixmap = QPixmap(size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
            painter.end();
        }
        kept_.push_back(pixmap);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return offered_; }

    QString key() const override { return QStringLiteral("quintok-dice-pair"); }
    QIconEngine* clone() const override { return new DicePairIconEngine(*this); }

private:
    QList<QSize> offered_;
    std::vector<QPixmap> kept_;
};

}  // namespace

// QIcon takes ownership of the engine.
QIcon WindowIcon() { return QIcon(new DicePairIconEngine); }

}  // namespace quintok
