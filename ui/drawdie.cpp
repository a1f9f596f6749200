#include "ui/drawdie.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QPen>

#include "ui/look.h"
#include "ui/pips.h"

namespace quintok {

namespace {

// A pip's centre in the face's own coordinates: x runs 0..100 from left to
// right, y 0..100 from bottom to top, so (25, 75) is the upper left pip. The
// five sets its corner pips closer to the middle.
struct Pip {
    double x;
    double y;
};

Pip PipAt(const PipSpot& spot, int face)
{
    const double step = face == 5 ? 20 : 25;
    return {50 + step * spot.Column, 50 - step * spot.Row};
}

constexpr double PipRadius = 10;  // in x units
constexpr double OutlineInset = 2;  // the border rectangle runs from (2, 98) to (98, 2)
constexpr int SunkenBorder = 1;     // the picture's own frame, outside the face

}  // namespace

DiePicture::DiePicture(QWidget* parent) : QWidget(parent)
{
    // The whole picture is painted on every paint, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    UpdateAccessibleName();
}

int DiePicture::Value() const { return value_; }

void DiePicture::SetDieNumber(int number)
{
    dieNumber_ = number;
    UpdateAccessibleName();
}

void DiePicture::SetColors(Color diceColor, Color textColor)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ToQColor(diceColor));
    colours.setColor(QPalette::WindowText, ToQColor(textColor));
    setPalette(colours);
    update();
}

void DiePicture::SetValue(int value)
{
    const int shown = PipSpots(value).empty() ? 0 : value;
    if (shown == value_)
        return;
    value_ = shown;
    UpdateAccessibleName();
    update();
}

void DiePicture::Clear() { SetValue(0); }

QRect DiePicture::FaceArea() const
{
    return rect().marginsRemoved(QMargins(SunkenBorder, SunkenBorder, SunkenBorder, SunkenBorder));
}

void DiePicture::UpdateAccessibleName()
{
    const QString die = dieNumber_ > 0 ? tr("Die %1").arg(dieNumber_)
                                       : tr("Die");
    const QString face = value_ == 0 ? tr("not rolled") : QString::number(value_);
    setAccessibleName(QStringLiteral("%1: %2").arg(die, face));
}

void DiePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor diceColor = palette().color(QPalette::Window);
    const QColor textColor = palette().color(QPalette::WindowText);

    // A thin sunken frame marks the die's place even while it is empty and
    // the dice colour matches the window; the face lies inside it.
    qDrawShadePanel(&painter, rect(), palette(), true, SunkenBorder);
    const QRectF area(FaceArea());
    painter.fillRect(area, diceColor);

    const auto pips = PipSpots(value_);
    if (pips.empty())
        return;

    // Painting straight onto the widget draws at the device's own resolution,
    // so the faces stay smooth on high-density screens.
    painter.setRenderHint(QPainter::Antialiasing);
    const auto at = [&area](double x, double y) {
        return QPointF(area.left() + area.width() * x / 100.0,
                       area.top() + area.height() * (100.0 - y) / 100.0);
    };

    // A pip's radius is measured in x units, so pips stay round even on a
    // picture that is not square.
    const double radius = area.width() * PipRadius / 100.0;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(textColor);
    for (const PipSpot& spot : pips) {
        const Pip pip = PipAt(spot, value_);
        painter.drawEllipse(at(pip.x, pip.y), radius, radius);
    }

    QPen border(textColor, 2);
    border.setJoinStyle(Qt::MiterJoin);
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(at(OutlineInset, 100 - OutlineInset),
                            at(100 - OutlineInset, OutlineInset)));
}

void DiePicture::mousePressEvent(QMouseEvent* event)
{
    // Taking the press makes the release come here too, even off the picture.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void DiePicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void DrawDie(int value, DiePicture& picture, Color diceColor, Color textColor)
{
    picture.SetColors(diceColor, textColor);
    picture.SetValue(value);
}

}  // namespace quintok
