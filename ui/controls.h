#pragma once
// Controls the windows make alike.

#include <QRect>
#include <QString>

#include "game/color.h"

class QPushButton;
class QWidget;

namespace quintok {

// The name of element index of a control array: "picDice(0)".
QString Indexed(const char* name, int index);

// A push button named name. No button of these windows is a default button,
// so Enter presses a button only while it has the focus; it shows the focus
// mark that stands out under any palette.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption = {},
                        const QRect& place = {});

// Fills the widget's background with the colour.
void SetBackground(QWidget& widget, Color background);

// Fills the widget with background and writes its text in text. Buttons fill
// their background from the Button role by default; a check box or option
// button coloured here is filled like a label, from Window.
void SetColors(QWidget& widget, Color background, Color text);

// Draws the widget, while disabled, in the colours it has when enabled: for
// controls that show a play the player watches but does not make, whose
// toolkit grey would be unreadable on a dark background.
void DrawDisabledAsEnabled(QWidget& widget);

}  // namespace quintok
