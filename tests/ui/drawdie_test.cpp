// Die faces, checked by sampling the pixels of a grabbed picture.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/pixels.h"
#include "ui/drawdie.h"
#include "ui/look.h"

namespace quintok {
namespace {

// Distinct, non-default colours so every sample tells which one it hit.
constexpr Color DiceColor = 0x30A0E0;  // orange (0x00BBGGRR)
constexpr Color PipColor = 0xF0C040;   // light blue

struct Point {
    double x;
    double y;
};

// Expected pip centres of each face; y counts upwards from the bottom edge.
const std::vector<std::vector<Point>> ExpectedPips = {
    {},
    {{50, 50}},
    {{25, 75}, {75, 25}},
    {{50, 50}, {25, 75}, {75, 25}},
    {{25, 75}, {75, 25}, {75, 75}, {25, 25}},
    {{50, 50}, {30, 70}, {70, 30}, {70, 70}, {30, 30}},
    {{25, 75}, {25, 25}, {25, 50}, {75, 25}, {75, 75}, {75, 50}},
};

using testing::Brightness;
using testing::Near;

// A picture of the given size showing one value, grabbed once.
class Face {
public:
    Face(int value, int size)
    {
        picture_.resize(size, size);
        DrawDie(value, picture_, DiceColor, PipColor);
        image_ = picture_.grab().toImage();
        const double ratio = image_.devicePixelRatio();
        const QRect area = picture_.FaceArea();
        area_ = QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                       area.height() * ratio);
    }

    // The pixel under a point of the face's 0..100 coordinates (y upwards).
    QColor At(double x, double y) const { return image_.pixelColor(Px(x), Py(y)); }
    int Px(double x) const { return int(std::floor(area_.left() + area_.width() * x / 100.0)); }
    int Py(double y) const
    {
        return int(std::floor(area_.top() + area_.height() * (100.0 - y) / 100.0));
    }
    double Width() const { return area_.width(); }
    const QImage& Image() const { return image_; }
    const DiePicture& Picture() const { return picture_; }

private:
    DiePicture picture_;
    QImage image_;
    QRectF area_;
};

struct FaceCase {
    int value;
    int size;
};
void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.value << " at " << c.size << " px"; }

class DieFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(DieFace, ShowsPipsAtTheirCentresOnTheDiceColour)
{
    const auto [value, size] = GetParam();
    const Face face(value, size);
    const auto& pips = ExpectedPips[value];

    for (const Point& pip : pips)
        EXPECT_TRUE(Near(face.At(pip.x, pip.y), PipColor))
            << "pip (" << pip.x << ", " << pip.y << ") of " << value << " at " << size << " px";

    // Every grid point well away from all pips of this face is background;
    // points well inside a pip are pip colour.
    for (double x : {15.0, 25.0, 30.0, 50.0, 70.0, 75.0, 85.0}) {
        for (double y : {15.0, 25.0, 30.0, 50.0, 70.0, 75.0, 85.0}) {
            double nearest = 1000;
            for (const Point& pip : pips)
                nearest = std::min(nearest, std::hypot(pip.x - x, pip.y - y));
            if (nearest > 13) {
                EXPECT_TRUE(Near(face.At(x, y), DiceColor))
                    << "background (" << x << ", " << y << ") of " << value << " at " << size;
            } else if (nearest < 7) {
                EXPECT_TRUE(Near(face.At(x, y), PipColor))
                    << "inside pip near (" << x << ", " << y << ") of " << value << " at " << size;
            }
        }
    }
}

TEST_P(DieFace, OutlinesEachPipInBlack)
{
    const auto [value, size] = GetParam();
    const Face face(value, size);
    const int darkest_allowed =
        std::min(Brightness(ToQColor(DiceColor)), Brightness(ToQColor(PipColor))) * 6 / 10;

    // Walking right from a pip's centre across its edge (radius 10 x units)
    // passes a dark ring, darker than both the pip and the background.
    const double radius = face.Width() * 10 / 100.0;
    for (const Point& pip : ExpectedPips[value]) {
        const int cx = face.Px(pip.x);
        const int cy = face.Py(pip.y);
        int darkest = 3 * 255;
        for (int dx = int(radius) - 2; dx <= int(radius) + 2; ++dx)
            darkest = std::min(darkest, Brightness(face.Image().pixelColor(cx + dx, cy)));
        EXPECT_LT(darkest, darkest_allowed)
            << "pip (" << pip.x << ", " << pip.y << ") of " << value << " at " << size;
    }
}

TEST_P(DieFace, FramesTheFaceWithAnOutlineInThePipColour)
{
    const auto [value, size] = GetParam();
    const Face face(value, size);

    // The outline runs from (2, 98) to (98, 2); inside and outside it is background.
    EXPECT_TRUE(Near(face.At(2, 50), PipColor));
    EXPECT_TRUE(Near(face.At(98, 50), PipColor));
    EXPECT_TRUE(Near(face.At(50, 98), PipColor));
    EXPECT_TRUE(Near(face.At(50, 2), PipColor));
    EXPECT_TRUE(Near(face.At(8, 50), DiceColor));
    EXPECT_TRUE(Near(face.At(50, 92), DiceColor));
    // A large picture has room outside the outline: its edge is background.
    if (size >= 200) {
        EXPECT_TRUE(Near(face.At(0.5, 50), DiceColor));
        EXPECT_TRUE(Near(face.At(50, 99.5), DiceColor));
    }
}

std::vector<FaceCase> AllFaces()
{
    std::vector<FaceCase> cases;
    for (int size : {57, 240})
        for (int value = 1; value <= 6; ++value)
            cases.push_back({value, size});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllValuesAndSizes, DieFace, ::testing::ValuesIn(AllFaces()),
                         [](const auto& info) {
                             return "Value" + std::to_string(info.param.value) + "At" +
                                    std::to_string(info.param.size) + "px";
                         });

TEST(DieFaceOrientation, TwoCountsYUpwardsSoItsFirstPipIsUpperLeft)
{
    const Face face(2, 57);
    // Rows counted from the top of the image: the upper pips are in the top quarter.
    const QImage& image = face.Image();
    const int left = face.Px(25);
    const int right = face.Px(75);
    const int top = image.height() / 4;
    const int bottom = image.height() * 3 / 4;
    EXPECT_TRUE(Near(image.pixelColor(left, top), PipColor));       // upper left
    EXPECT_TRUE(Near(image.pixelColor(right, bottom), PipColor));   // lower right
    EXPECT_TRUE(Near(image.pixelColor(right, top), DiceColor));     // upper right
    EXPECT_TRUE(Near(image.pixelColor(left, bottom), DiceColor));   // lower left
}

TEST(DieFaceOrientation, FivePutsItsCornerPipsCloserToTheMiddleThanFour)
{
    // (22, 22) lies inside a four's corner pip at (25, 25) but outside the
    // five's at (30, 30); (35, 35) the other way round.
    const Face four(4, 240);
    const Face five(5, 240);
    EXPECT_TRUE(Near(four.At(22, 22), PipColor));
    EXPECT_TRUE(Near(five.At(22, 22), DiceColor));
    EXPECT_TRUE(Near(four.At(35, 35), DiceColor));
    EXPECT_TRUE(Near(five.At(35, 35), PipColor));
}

TEST(DiePicture, EmptyPictureShowsOnlyTheDiceColour)
{
    const Face face(0, 57);
    for (int y = 5; y <= 100; y += 5)
        for (int x = 0; x <= 95; x += 5)
            ASSERT_TRUE(Near(face.At(x, y), DiceColor)) << x << ", " << y;
    EXPECT_EQ(face.Picture().Value(), 0);
}

TEST(DiePicture, ClearingAFaceLeavesOnlyTheDiceColour)
{
    DiePicture picture;
    picture.resize(57, 57);
    DrawDie(5, picture, DiceColor, PipColor);
    ASSERT_EQ(picture.Value(), 5);
    picture.Clear();
    const QImage image = picture.grab().toImage();
    const QRect area = picture.FaceArea();
    EXPECT_EQ(picture.Value(), 0);
    EXPECT_TRUE(Near(image.pixelColor(area.center()), DiceColor));  // the five's middle pip
    EXPECT_TRUE(Near(image.pixelColor(area.left() + 1, area.center().y()), DiceColor));  // outline
}

TEST(DiePicture, AccessibleNameTellsTheDieAndItsValue)
{
    DiePicture picture;
    picture.SetDieNumber(3);
    EXPECT_EQ(picture.accessibleName(), QStringLiteral("Die 3: not rolled"));
    DrawDie(5, picture, DiceColor, PipColor);
    EXPECT_EQ(picture.accessibleName(), QStringLiteral("Die 3: 5"));
    picture.Clear();
    EXPECT_EQ(picture.accessibleName(), QStringLiteral("Die 3: not rolled"));
}

}  // namespace
}  // namespace quintok
