#pragma once
// Whether each text of a window fits its control: every visible label and
// button is drawn into the room its control gives it, and every pixel it
// inks must land inside that room.

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

#include "ui/frmmain.h"

namespace quintok::testing {

// Where the glyphs of text land when it is drawn in font into a room of the
// given size with flags, nothing clipped: the box of every pixel it inks,
// relative to the room's top left corner.
inline QRect Ink(const QString& text, const QFont& font, int flags, QSize room)
{
    const int margin = room.height() + 40;
    QImage canvas(room + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(margin, margin), room), flags | Qt::TextDontClip, text);
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (line[x] != qRgb(255, 255, 255))
                ink |= QRect(x - margin, y - margin, 1, 1);
        }
    }
    return ink;
}

// A caption as shown: "&&" is one ampersand, a lone "&" marks an access key.
inline QString Shown(const QString& caption)
{
    QString shown = caption;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Checks, as test failures, that each visible text of window fits its
// control at a readable size. The number of texts checked.
inline int ExpectEveryTextFits(QWidget& window)
{
    int texts = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        QString text;
        int flags = 0;
        QRect room;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            room = label->contentsRect();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = Shown(button->text());
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            flags = Qt::AlignCenter;
            if (qobject_cast<QRadioButton*>(button)) {
                contents = QStyle::SE_RadioButtonContents;
                flags = Qt::AlignLeft | Qt::AlignVCenter;
            } else if (qobject_cast<QCheckBox*>(button)) {
                contents = QStyle::SE_CheckBoxContents;
                flags = Qt::AlignLeft | Qt::AlignVCenter;
            } else if (qobject_cast<PictureButton*>(button)) {
                // The roll buttons wrap their caption under the picture.
                flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
            }
            room = button->style()->subElementRect(contents, &option, button);
        }
        if (text.trimmed().isEmpty())
            continue;
        SCOPED_TRACE(control->objectName().toStdString() + ": " + text.left(40).toStdString());
        ++texts;
        const QRect ink = Ink(text, control->font(), flags, room.size());
        // A pixel of an italic overhang or of antialiasing is no cut.
        EXPECT_TRUE(QRect(QPoint(-1, -1), room.size() + QSize(2, 2)).contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
            << " in a room of " << room.width() << "x" << room.height();
        // Smaller where it must be, but still readable.
        EXPECT_GE(control->font().pointSizeF(), 6.0);
    }
    return texts;
}

}  // namespace quintok::testing
