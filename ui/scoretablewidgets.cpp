#include "ui/scoretablewidgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

#include "ui/art.h"
#include "ui/keys.h"
#include "ui/look.h"

namespace quintok {

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void OutlineShape::SetBorderColor(const QColor& color)
{
    borderColor_ = color;
    update();
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    // The border is one pixel of the window's own units, filled as four
    // whole-pixel strips along the edges: on a screen scaled by two it is two
    // device pixels wide, so the table keeps its proportions at any scale, and
    // its edges stay sharp.
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), borderColor_);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), borderColor_);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), borderColor_);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), borderColor_);
}

// ---------------------------------------------------------------------------

PictureButton::PictureButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    PressOnEnter(this);
    UseClearFocusMark(*this);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The caption sits at the bottom, wrapped; the picture fills the room above.
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int textFlags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
    const QRect textRect = fontMetrics().boundingRect(contents, textFlags, text());
    const int gap = 2;
    const int pictureSide = std::min(contents.width(), textRect.top() - gap - contents.top());
    if (pictureSide > 0) {
        const QRectF pictureArea(contents.center().x() + 1 - pictureSide / 2.0,
                                 contents.top() + (textRect.top() - gap - contents.top() - pictureSide) / 2.0,
                                 pictureSide, pictureSide);
        PaintDicePair(painter, pictureArea);
    }
    style()->drawItemText(&painter, contents, textFlags, palette(), isEnabled(), text(),
                          QPalette::ButtonText);

    if (hasFocus()) {
        // The focus mark tells whose turn comes next, so it shows also when
        // the focus came there by a turn's end rather than by a key.
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.state |= QStyle::State_KeyboardFocusChange;
        // Just inside the button's outline, clear of the caption at the bottom.
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace quintok
