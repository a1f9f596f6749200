// The program's icon is the drawing at the size and pixel ratio each use asks
// for, never scaled from another size: the sizes the build painted
// beforehand (16, 32, 48, 64) as much as those painted when asked for.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include "ui/art.h"

namespace quintok {
namespace {

QImage PaintedDirectly(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintDicePair(painter, QRectF(0, 0, side, side));
    painter.end();
    return image;
}

struct IconCase {
    int Side;      // logical size asked for
    double Ratio;  // device pixels per logical pixel
    int Device;    // the pixmap's side in device pixels
};

class IconSizes : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconSizes, PixmapIsTheDicePairPaintedAtTheDeviceSize)
{
    const IconCase c = GetParam();
    const QPixmap pixmap = WindowIcon().pixmap(QSize(c.Side, c.Side), c.Ratio);

    ASSERT_EQ(pixmap.size(), QSize(c.Device, c.Device));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), c.Ratio);
    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(shown == PaintedDirectly(c.Device)) << "differs from the drawing at that size";
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndRatios, IconSizes,
    ::testing::Values(IconCase{16, 1, 16}, IconCase{32, 1, 32}, IconCase{48, 1, 48},
                      IconCase{32, 2, 64}, IconCase{48, 2, 96}, IconCase{20, 1.5, 30},
                      IconCase{256, 1, 256}, IconCase{40, 1, 40}),
    [](const auto& info) {
        return std::to_string(info.param.Side) + "At" +
               std::to_string(static_cast<int>(info.param.Ratio * 10)) + "Tenths";
    });

// A window sends every offered size to the X server as it is made, so the
// large sizes the desktop takes from the installed files are not offered.
TEST(ProgramIcon, OffersTheWindowsOnlyTheSizesAFrameAndTaskBarShow)
{
    const QList<QSize> sizes = WindowIcon().availableSizes();
    for (int side : {16, 32, 48, 64})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    for (int side : {128, 256})
        EXPECT_FALSE(sizes.contains(QSize(side, side))) << side;
}

TEST(ProgramIcon, ShowsTwoDiceOnATransparentGround)
{
    const QImage image = PaintedDirectly(64);
    // The corners lie outside both dice; the centre is where they overlap.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(63, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(0, 63).alpha(), 0);
    EXPECT_EQ(image.pixelColor(63, 63).alpha(), 0);
    EXPECT_EQ(image.pixelColor(32, 32).alpha(), 255);
}

}  // namespace
}  // namespace quintok
