#pragma once
// Shared helpers of the windows: twips to pixels, colours and fonts.

#include <QColor>
#include <QFont>
#include <QRect>

#include "storage/settings.h"

namespace quintok {

// The layout is given in twips, 15 to one logical pixel; Qt's own high-DPI
// scaling maps logical pixels to the screen. Edges are rounded, not sizes, so
// neighbouring controls neither overlap nor leave gaps.
constexpr int TwipsToPixels(int twips) { return (twips * 2 + (twips >= 0 ? 15 : -15)) / 30; }
inline QRect TwipsRect(int left, int top, int width, int height)
{
    const int x = TwipsToPixels(left);
    const int y = TwipsToPixels(top);
    return QRect(x, y, TwipsToPixels(left + width) - x, TwipsToPixels(top + height) - y);
}

// Settings hold colours as 0x00BBGGRR, red in the lowest byte.
inline QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline Color FromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The sans serif face the windows use, at a size in points.
QFont WindowFont(double pointSize, bool italic = false);

// Gives the whole program the face of WindowFont at the desktop's size, so
// that menus, message boxes, the name prompt and the colour picker read like
// the windows' own labels. Called once, after the application is made.
void UseWindowFace();

}  // namespace quintok
