/*
 * Paints the credits art and builds and fills the credits page of the info window.
 * PaintCreditsPicture draws a sky, stars, a felt ellipse, three dice through PaintDie and the
 * title in a fixed 130 by 180 space scaled to the target area; PictureBox repaints that on every
 * paint event. CreateCreditsPage builds the page hidden, with its picture and labels. LoadInfo
 * later shows it, colours its background and sets the version text, so it needs CreateCreditsPage
 * to have run first.
 */
#include "ui/infowindow.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <cmath>

#include "ui/controls.h"
#include "ui/infoparts.h"
#include "ui/look.h"
#include "ui/pips.h"
#include "ui/translate.h"

namespace quintok {

using namespace infoparts;

namespace {

// The author's contact addresses, on domains reserved for examples.
const QString EmailAddress = QStringLiteral("quintok@example.org");
const QString WebSite1 = QStringLiteral("https://example.org/quintok");
const QString WebSite2 = QStringLiteral("https://example.net/quintok");

// One die of the credits picture, centred on the origin of the painter.
void PaintDie(QPainter& painter, QPointF centre, qreal size, qreal angle, int face)
{
    // The save and restore pair keeps this die's translation and rotation from carrying over to
    // the next die or the title.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    // The body is centred on the origin after translating, so the rotation turns the die about its
    // own centre.
    const QRectF body(-size / 2, -size / 2, size, size);
    const qreal radius = size * 0.18;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    // The shadow is drawn first, offset down and right by 7% and 9% of the size, so the body drawn
    // over it leaves only its lower right edge showing. A 30-unit die's shadow is offset by 2.1
    // and 2.7.
    painter.drawRoundedRect(body.translated(size * 0.07, size * 0.09), radius, radius);

    QLinearGradient ivory(body.topLeft(), body.bottomRight());
    ivory.setColorAt(0, QColor(255, 252, 240));
    ivory.setColorAt(1, QColor(214, 202, 178));
    painter.setBrush(ivory);
    painter.setPen(QPen(QColor(96, 84, 62), size * 0.03));
    painter.drawRoundedRect(body, radius, radius);

    // Each pip spot's column and row are multiplied by this spacing, so on a 30-unit die a spot
    // with Column 1 lies 8.1 units right of the centre.
    const qreal d = size * 0.27;
    painter.setPen(Qt::NoPen);
    const qreal pip = size * 0.09;
    for (const PipSpot& spot : PipSpots(face)) {
        const QPointF at(d * spot.Column, d * spot.Row);
        QRadialGradient shade(at - QPointF(pip * 0.3, pip * 0.3), pip * 1.4);
        shade.setColorAt(0, QColor(70, 40, 60));
        shade.setColorAt(1, QColor(20, 10, 24));
        painter.setBrush(shade);
        painter.drawEllipse(at, pip, pip);
    }
    painter.restore();
}

// The credits picture: three dice tumbling onto a felt table under a night
// sky, with the game's name above them. Drawn in a 130 x 180 design space
// and scaled to the widget, so it stays sharp at any screen scale.
void PaintCreditsPicture(QPainter& painter, const QRectF& area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    // Worked example: an area of 260 by 360 scales by 2 in both directions. An area of another
    // aspect ratio stretches the picture rather than keeping its shape.
    painter.scale(area.width() / 130.0, area.height() / 180.0);

    QLinearGradient sky(0, 0, 0, 180);
    sky.setColorAt(0, QColor(14, 20, 52));
    sky.setColorAt(0.6, QColor(22, 54, 78));
    sky.setColorAt(1, QColor(10, 44, 40));
    painter.fillRect(QRectF(0, 0, 130, 180), sky);

    painter.setPen(Qt::NoPen);
    const QPointF stars[] = {{12, 58}, {30, 70}, {108, 52}, {120, 78}, {96, 64},
                             {18, 88}, {64, 60}, {84, 84}, {44, 86}, {112, 96}};
    for (const QPointF& star : stars) {
        painter.setBrush(QColor(255, 246, 210, 150));
        painter.drawEllipse(star, 1.1, 1.1);
    }

    QRadialGradient felt(QPointF(65, 168), 90);
    felt.setColorAt(0, QColor(34, 128, 84));
    felt.setColorAt(1, QColor(12, 70, 48));
    painter.setBrush(felt);
    // Centred at 170 with a half-height of 44, the ellipse reaches below 180, so only its upper
    // part lies inside the design space.
    painter.drawEllipse(QPointF(65, 170), 92, 44);

    // The dice are painted after the felt so they lie on it. The lower two follow the upper one
    // and overlap it where they meet.
    PaintDie(painter, QPointF(68, 100), 30, 8, 6);
    PaintDie(painter, QPointF(40, 140), 36, -16, 5);
    PaintDie(painter, QPointF(92, 146), 32, 21, 3);

    QFont title = WindowFont(15, true);
    title.setBold(true);
    // The pixel size replaces the size given to WindowFont, so the title is 21 design units tall
    // at every screen scale.
    title.setPixelSize(21);
    painter.setFont(title);
    const QRectF titleBox(0, 10, 130, 28);
    painter.setPen(QColor(0, 0, 0, 140));
    // A dark copy is drawn first, offset by 1.2 units, as a drop shadow under the gold title.
    painter.drawText(titleBox.translated(1.2, 1.2), Qt::AlignCenter, QStringLiteral("Quintok!"));
    painter.setPen(QColor(242, 196, 84));
    painter.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Quintok!"));

    QFont byline = WindowFont(8, true);
    byline.setPixelSize(10);
    painter.setFont(byline);
    painter.setPen(QColor(200, 214, 232));
    painter.drawText(QRectF(0, 36, 130, 14), Qt::AlignCenter, Translated(QT_TRANSLATE_NOOP("quintok::Texts", "by Orlethane")));

    painter.restore();
}

}  // namespace

// A still picture that paints the credits art over its whole area.
class PictureBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintCreditsPicture(painter, rect());
    }
};

// The credits: the picture, the author's addresses and the version.
void InfoWindow::CreateCreditsPage()
{
    // The page is built hidden; LoadInfo shows it when the credits are asked for.
    fraAbout_ = MakeFrame(this, QStringLiteral("fraAbout"), TwipsRect(120, 600, 5532, 2772));
    fraAbout_->hide();
    Image1_ = new PictureBox(fraAbout_);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(TwipsRect(0, 120, 1950, 2700));
    Image1_->setAccessibleName(tr("Three dice on a table under a night sky"));
    MakeLabel(fraAbout_, QStringLiteral("lblEmail"), tr("E-mail:"),
              TwipsRect(2040, 120, 3492, 252))
        ->setFont(WindowFont(9.75, true));
    MakeLabel(fraAbout_, QStringLiteral("lblEmail2"), EmailAddress,
              TwipsRect(2040, 480, 3495, 255));
    MakeLabel(fraAbout_, QStringLiteral("lblWebSites"), tr("Web Sites:"),
              TwipsRect(2040, 960, 3495, 255))
        ->setFont(WindowFont(9.75, true));
    MakeLabel(fraAbout_, QStringLiteral("lblWebSite1"), WebSite1,
              TwipsRect(2040, 1320, 3495, 255));
    MakeLabel(fraAbout_, QStringLiteral("lblWebSite2"), WebSite2,
              TwipsRect(2040, 1680, 3495, 255));
    lblVersion_ = MakeLabel(fraAbout_, QStringLiteral("lblVersion"),
                            tr("Program Version:"), TwipsRect(2040, 2160, 3255, 255));
    // LoadInfo replaces this caption with QUINTOK_VERSION each time the page is shown.
    lblVersion2_ = MakeLabel(fraAbout_, QStringLiteral("lblVersion2"), QStringLiteral("2-0-0"),
                             TwipsRect(2040, 2520, 3135, 255));
}

void InfoWindow::LoadInfo()
{
    ShowView(tr("Quintok! Credits"), tr("Quintok! Written by Orlethane"), fraAbout_);
    SetBackground(*fraAbout_, state_.Options.MainColor);
    // The Clear Scores button has no use on this page, so it is hidden here.
    cmdClearScores_->hide();
    lblVersion_->setFont(WindowFont(10, true));
    SetCaption(lblVersion_, tr("Program Version: "));
    SetCaption(lblVersion2_, QStringLiteral(QUINTOK_VERSION));
}

}  // namespace quintok
