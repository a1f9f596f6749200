#pragma once
// The program's own picture: a pair of dice. It is the window icon, the
// picture on the roll buttons and the icon installed for the desktop's menu,
// all painted by the same code so that they always match.

#include <QIcon>
#include <QRectF>

class QPainter;

namespace quintok {

// Paints a three tilted to the left behind a five tilted to the right, in the
// largest square centred in area. Everything is drawn as antialiased shapes
// through the painter, so it is sharp at any size and device pixel ratio and
// can be recorded as a vector drawing.
void PaintDicePair(QPainter& painter, const QRectF& area);

// The program's icon for the windows, offering only the small sizes a
// window's frame and the task bar show (QUINTOK_WINDOW_ICON_SIZES in
// ui/CMakeLists.txt), whose pixels the build paints beforehand. Each pixmap,
// of any size asked for, is the drawing at the exact size and pixel ratio
// asked for, never scaled from another size, and kept for the next time that
// size is asked for. The desktop's larger pictures are the installed icon
// files.
QIcon WindowIcon();

}  // namespace quintok
