#include "ui/drawdie.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <QPen>
#include <array>
#include <span>

#include "ui/look.h"

namespace quintok {

namespace {

struct Pip {
    double x;
    double y;
};

// Pip centres of each face in drawing order, in the face's own coordinates:
// x runs 0..100 from left to right, y 0..100 from bottom to top, so (25, 75)
// is the upper left pip. The five sets its corner pips closer to the middle.
constexpr std::array<Pip, 1> One{{{50, 50}}};
constexpr std::array<Pip, 2> Two{{{25, 75}, {75, 25}}};
constexpr std::array<Pip, 3> Three{{{50, 50}, {25, 75}, {75, 25}}};
constexpr std::array<Pip, 4> Four{{{25, 75}, {75, 25}, {75, 75}, {25, 25}}};
constexpr std::array<Pip, 5> Five{{{50, 50}, {30, 70}, {70, 30}, {70, 70}, {30, 30}}};
constexpr std::array<Pip, 6> Six{{{25, 75}, {25, 25}, {25, 50}, {75, 25}, {75, 75}, {75, 50}}};

std::span<const Pip> PipsOf(int value)
{
    switch (value) {
    case 1: return One;
    case 2: return Two;
    case 3: return Three;
    case 4: return Four;
    case 5: return Five;
    case 6: return Six;
    default: return {};
    }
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
    const int shown = PipsOf(value).empty() ? 0 : value;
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
    const QString die = dieNumber_ > 0 ? QStringLiteral("Die %1").arg(dieNumber_)
                                       : QStringLiteral("Die");
    const QString face = value_ == 0 ? QStringLiteral("not rolled") : QString::number(value_);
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

    const auto pips = PipsOf(value_);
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
    for (const Pip& pip : pips)
        painter.drawEllipse(at(pip.x, pip.y), radius, radius);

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
