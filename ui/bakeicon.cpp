// Paints the window icon at each size given and writes the pixels out as a
// C++ source file defining BakedWindowIcons(), so that the program copies
// its icon instead of painting it while its window is made. The pixels are
// those the program would paint itself: the same drawing on the same
// premultiplied ARGB image.
//
// Usage: quintok_bake_icon OUT.cpp SIDE...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ui/art.h"

int main(int argc, char** argv)
{
    // Painting needs no screen; the build runs this on the offscreen platform.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quintok_bake_icon OUT.cpp SIDE...\n");
        return 2;
    }
    std::vector<int> sides;
    for (int i = 2; i < argc; ++i) {
        const int side = std::atoi(argv[i]);
        if (side < 1 || side > 1024) {
            std::fprintf(stderr, "quintok_bake_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        sides.push_back(side);
    }

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Made by quintok_bake_icon while building: the window icon's pixels.\n"
           "#include \"ui/bakedicon.h\"\n\n"
           "#include <array>\n\n"
           "namespace quintok {\nnamespace {\n\n";
    for (const int side : sides) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        quintok::PaintDicePair(painter, QRectF(0, 0, side, side));
        painter.end();
        out << "constexpr std::uint32_t Side" << side << "[] = {";
        char value[16];
        for (int y = 0; y < side; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            out << '\n';
            for (int x = 0; x < side; ++x) {
                std::snprintf(value, sizeof value, "0x%08xu,", static_cast<unsigned>(row[x]));
                out << value;
            }
        }
        out << "\n};\n\n";
    }
    out << "constexpr std::array<BakedIcon, " << sides.size() << "> Baked{{\n";
    for (const int side : sides)
        out << "    {" << side << ", Side" << side << "},\n";
    out << "}};\n\n}  // namespace\n\n"
           "std::span<const BakedIcon> BakedWindowIcons() { return Baked; }\n\n"
           "}  // namespace quintok\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "quintok_bake_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
