/*
 * Builds the windows' common controls: array element names, push buttons that no dialog treats as
 * default, and palette changes for background, text and disabled drawing. Each colour helper
 * copies the widget's palette, changes some roles, sets it back and turns on background filling,
 * without which the Window colour would not be painted.
 */
#include "ui/controls.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "ui/keys.h"
#include "ui/look.h"

namespace quintok {

QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // The default, invalid rect leaves the button's geometry to a layout or a later move.
    if (place.isValid())
        button->setGeometry(place);
    // Both off, so no button becomes default and takes Enter from the widget that holds the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    PressOnEnter(button);
    UseClearFocusMark(*button);
    return button;
}

void SetBackground(QWidget& widget, Color background)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, ToQColor(background));
    widget.setPalette(colours);
    widget.setAutoFillBackground(true);
}

void SetColors(QWidget& widget, Color background, Color text)
{
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, ToQColor(background));
    colours.setColor(QPalette::WindowText, ToQColor(text));
    widget.setPalette(colours);
    widget.setBackgroundRole(QPalette::Window);
    widget.setAutoFillBackground(true);
}

void DrawDisabledAsEnabled(QWidget& widget)
{
    QPalette colours = widget.palette();
    // Every role's Active brush is copied into the Disabled group; the Inactive group keeps its
    // own.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        colours.setBrush(QPalette::Disabled, r, colours.brush(QPalette::Active, r));
    }
    widget.setPalette(colours);
}

}  // namespace quintok
