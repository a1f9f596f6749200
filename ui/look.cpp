#include "ui/look.h"

namespace quintok {

QFont WindowFont(double pointSize, bool italic)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    return font;
}

}  // namespace quintok
