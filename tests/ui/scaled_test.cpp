// The windows on a screen scaled by two (see scaled_main.cpp): they grow in
// proportion, and what they paint is drawn at the device's own resolution,
// not painted small and blown up.
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "game/dice.h"
#include "tests/support/pixels.h"
#include "ui/drawdie.h"
#include "ui/frmmain.h"
#include "ui/look.h"

namespace quintok {
namespace {

// Distinct colours, so every pixel tells what it belongs to (0x00BBGGRR).
constexpr Color DiceColor = 0x30A0E0;
constexpr Color PipColor = 0xF0C040;

using testing::Brightness;
using testing::Near;

// The crossing of a pip's rim on the way out from its centre, in device
// pixels: from the last pixel in the pip's colour to the first in the dice
// colour, and the darkest pixel on the way.
struct Rim {
    int Width = 0;          // pixels between pip and background
    int Darkest = 3 * 255;  // brightness of the darkest of them
};

Rim CrossRim(const QImage& image, QPoint centre, QPoint step)
{
    QPoint at = centre;
    while (Near(image.pixelColor(at), PipColor))
        at += step;
    Rim rim;
    while (image.valid(at) && !Near(image.pixelColor(at), DiceColor)) {
        rim.Darkest = std::min(rim.Darkest, Brightness(image.pixelColor(at)));
        ++rim.Width;
        at += step;
    }
    return rim;
}

struct DieCase {
    int Value;
    int Side;  // logical pixels; 57 is the roller's 852 twips
};

class DieAtRatioTwo : public ::testing::TestWithParam<DieCase> {};

TEST_P(DieAtRatioTwo, GrabHasTwiceThePixelsAndSharpBlackPipRims)
{
    const auto [value, side] = GetParam();
    DiePicture picture;
    picture.resize(side, side);
    DrawDie(value, picture, DiceColor, PipColor);
    const QImage image = picture.grab().toImage();

    ASSERT_EQ(image.size(), QSize(2 * side, 2 * side));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2.0);

    // The centre pip of an odd face stands at (50, 50) of the face area.
    const QRect face = picture.FaceArea();
    const QPoint centre(face.x() * 2 + face.width(), face.y() * 2 + face.height());
    ASSERT_TRUE(Near(image.pixelColor(centre), PipColor));
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        SCOPED_TRACE("walking (" + std::to_string(step.x()) + ", " + std::to_string(step.y()) +
                     ")");
        const Rim rim = CrossRim(image, centre, step);
        // The one-pixel black outline is two device pixels wide; with its
        // antialiased edges the crossing takes at most four. A face painted
        // at half the resolution and doubled would take six, and never reach
        // full black.
        EXPECT_GE(rim.Width, 2);
        EXPECT_LE(rim.Width, 4);
        EXPECT_LT(rim.Darkest, 3 * 24) << "the outline never turns black";
    }
}

INSTANTIATE_TEST_SUITE_P(FacesWithACentrePip, DieAtRatioTwo,
                         ::testing::Values(DieCase{1, 57}, DieCase{5, 57}, DieCase{3, 40},
                                           DieCase{1, 121}),
                         [](const auto& info) {
                             return "Value" + std::to_string(info.param.Value) + "At" +
                                    std::to_string(info.param.Side) + "px";
                         });

// A random source the score table never draws from here.
class NoDice final : public RandomSource {
public:
    double Next() override { return 0.0; }
    void Reseed() override {}
};

TEST(ScaledScoreTable, GrowsInProportionWithOutlinesTwoDevicePixelsWide)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    NoDice random;
    Prompts prompts;
    prompts.RunModal = [](QDialog&) { ADD_FAILURE() << "a window opened"; };
    ProgramState state(folder.path() + QLatin1Char('/'), random, std::move(prompts));
    FrmMain table(state);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));

    QWidget* client = table.centralWidget();
    const QImage shot = client->grab().toImage();
    ASSERT_EQ(shot.size(), client->size() * 2);

    const Color main = DefaultMainColor;
    const Color text = DefaultTextFGColor;
    for (const char* name : {"Shape1", "Shape2", "Shape3"}) {
        SCOPED_TRACE(name);
        const QWidget* shape = client->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(shape, nullptr);
        const QRect r(shape->mapTo(client, QPoint(0, 0)), shape->size());
        const int middleY = 2 * r.center().y();
        const int middleX = 2 * r.center().x();
        // Left and right: two device columns of outline, then the inside.
        EXPECT_TRUE(Near(shot.pixelColor(2 * r.left(), middleY), text, 0));
        EXPECT_TRUE(Near(shot.pixelColor(2 * r.left() + 1, middleY), text, 0));
        EXPECT_TRUE(Near(shot.pixelColor(2 * r.left() + 2, middleY), main, 0));
        EXPECT_TRUE(Near(shot.pixelColor(2 * r.right() + 1, middleY), text, 0));
        EXPECT_TRUE(Near(shot.pixelColor(2 * r.right(), middleY), text, 0));
        EXPECT_TRUE(Near(shot.pixelColor(2 * r.right() - 1, middleY), main, 0));
        // Top and bottom likewise.
        EXPECT_TRUE(Near(shot.pixelColor(middleX, 2 * r.top()), text, 0));
        EXPECT_TRUE(Near(shot.pixelColor(middleX, 2 * r.top() + 1), text, 0));
        EXPECT_TRUE(Near(shot.pixelColor(middleX, 2 * r.top() + 2), main, 0));
        EXPECT_TRUE(Near(shot.pixelColor(middleX, 2 * r.bottom() + 1), text, 0));
        EXPECT_TRUE(Near(shot.pixelColor(middleX, 2 * r.bottom()), text, 0));
        EXPECT_TRUE(Near(shot.pixelColor(middleX, 2 * r.bottom() - 1), main, 0));
    }
}

}  // namespace
}  // namespace quintok
