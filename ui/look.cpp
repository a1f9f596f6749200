#include "ui/look.h"

#include <QApplication>
#include <QStringList>

namespace quintok {

namespace {

// Liberation Sans has the widths of the classic Windows sans serif faces, so
// the captions wrap where the layout expects them to; DejaVu Sans stands in
// where it is missing.
QStringList WindowFamilies()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

}  // namespace

QFont WindowFont(double pointSize, bool italic)
{
    QFont font;
    font.setFamilies(WindowFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    return font;
}

void UseWindowFace()
{
    QFont font = QApplication::font();
    font.setFamilies(WindowFamilies());
    font.setStyleHint(QFont::SansSerif);
    // Without a class name this also drops the desktop's own fonts for
    // menus and message boxes, so they take this one too.
    QApplication::setFont(font);
}

}  // namespace quintok
