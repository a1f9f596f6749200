#include "ui/look.h"

#include <QStringList>

namespace quintok {

// Liberation Sans has the widths of the classic Windows sans serif faces, so
// the captions wrap where the layout expects them to; DejaVu Sans stands in
// where it is missing.
QFont WindowFont(double pointSize, bool italic)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    return font;
}

}  // namespace quintok
