// Writes the program's icon into a folder laid out like the desktop's icon
// theme: OUT/scalable/apps/NAME.svg and OUT/SIZExSIZE/apps/NAME.png for each
// size given. It paints the picture the windows show, so the icon in the
// desktop's menu and the window icon are one drawing.
//
// Usage: quintok_icons OUT NAME SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/art.h"

namespace {

// The scalable icon's own grid; desktops scale it to whatever they need.
constexpr int SvgSide = 256;

bool WriteSvg(const QString& folder, const QString& name)
{
    if (!QDir().mkpath(folder))
        return false;
    QSvgGenerator svg;
    svg.setFileName(folder + QLatin1Char('/') + name + QStringLiteral(".svg"));
    svg.setSize(QSize(SvgSide, SvgSide));
    svg.setViewBox(QRect(0, 0, SvgSide, SvgSide));
    svg.setTitle(QStringLiteral("Quintok"));
    svg.setDescription(QStringLiteral("A pair of dice: a three behind a five"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    quintok::PaintDicePair(painter, QRectF(0, 0, SvgSide, SvgSide));
    return painter.end();
}

bool WritePng(const QString& folder, const QString& name, int side)
{
    if (!QDir().mkpath(folder))
        return false;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    quintok::PaintDicePair(painter, QRectF(0, 0, side, side));
    painter.end();
    return image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    // Painting needs no screen, but the vector writer takes the application's
    // font for its defaults; the build runs this on the offscreen platform.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT NAME SIZE...\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);

    if (!WriteSvg(out + QStringLiteral("/scalable/apps"), name)) {
        std::fprintf(stderr, "cannot write the scalable icon into %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        bool isNumber = false;
        const int side = QString::fromLocal8Bit(argv[i]).toInt(&isNumber);
        if (!isNumber || side < 1) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const QString folder = out + QStringLiteral("/%1x%1/apps").arg(side);
        if (!WritePng(folder, name, side)) {
            std::fprintf(stderr, "cannot write the %dx%d icon into %s\n", side, side, argv[1]);
            return 1;
        }
    }
    return 0;
}
