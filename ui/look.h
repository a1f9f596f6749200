#pragma once
// Shared helpers of the windows: twips to pixels, colours and fonts.

#include <QColor>
#include <QFont>
#include <QRect>
#include <functional>

#include "game/color.h"

class QPainter;
class QWidget;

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

// Where the face the layout was measured with is missing, the screen's
// resolution is another or the texts are translated, a text may come out
// wider or taller: the text of
// each label, button, check box and option button of the window that would
// not fit its control is given a smaller size of its face for that control,
// so no text is cut. A control keeps the font the window gave it where its
// text fits, and wherever it is drawn as designed, without being measured.
// Call again after a text or a control's font changes; cheap where nothing
// changed.
void FitTexts(QWidget& window);

// Lays the window out again whenever it comes onto a screen of another
// scale (device pixel ratio or font resolution), as when it is dragged
// between monitors of mixed scale: some desktops keep a window's size in
// device pixels then, which would show only part of it. layOut gives the
// window its design size for the new scale; FitTexts follows.
void FollowScreenScale(QWidget& window, std::function<void()> layOut);

// Gives a button, check box or option button a focus mark that shows under
// any palette, dark or light: a ring of two one-pixel lines, dark outside and
// light inside, one of which stands out against whatever lies around it.
// The toolkit's own mark may be a faint tint that makes a button look
// disabled under a dark palette.
void UseClearFocusMark(QWidget& control);

// Paints that ring just inside rect.
void PaintFocusRing(QPainter& painter, const QRect& rect);

}  // namespace quintok
