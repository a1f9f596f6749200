#include "ui/optioncontrols.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "ui/controls.h"
#include "ui/keys.h"
#include "ui/look.h"
#include "ui/speech.h"

namespace quintok {

ColorBox::ColorBox(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Filled with its colour as a plain widget is, not with the button shade.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    PressOnEnter(this);
}

void ColorBox::SetColor(Color color)
{
    color_ = color;
    SetBackground(*this, color);
    // A screen reader cannot see the box; it tells the colour in words,
    // and how to change it.
    setAccessibleDescription(
        QCoreApplication::translate("quintok::ColorBox",
                                    "%1. Space or Enter opens the colour picker.")
            .arg(SpokenColor(color)));
    update();
}

// A sunken border in the standard shades, so that a box whose colour is
// the window's own still stands out, and the focus mark.
void ColorBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), QApplication::palette(), true, 1);
    if (hasFocus()) {
        // Dotted, in black or white, whichever stands out on the colour.
        const bool light = ToQColor(color_).lightness() > 128;
        painter.setPen(QPen(light ? Qt::black : Qt::white, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

// ---------------------------------------------------------------------------

PlayerCountBar::PlayerCountBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PlayerCountBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepSub);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PlayerCountBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The ring the buttons show, inside the bar's edge line so that both
    // of its lines lie on the bar's face: one of them stands out from it
    // whatever the palette and the program's colours.
    QPainter painter(this);
    PaintFocusRing(painter, rect().adjusted(1, 1, -1, -1));
}

}  // namespace quintok
