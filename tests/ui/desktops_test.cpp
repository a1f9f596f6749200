// The windows on desktops unlike the one their layout was measured on: a
// font set without the Liberation faces, two monitors of different scale,
// and dark and light palettes. The executable's own main (below) sets up
// the fonts and the screens before the application starts.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ui/frmmain.h"
#include "ui/frmroller.h"
#include "ui/look.h"
#include "ui/infowindow.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_cases.h"

namespace quintok {
namespace {

using testing::EveryWindow;
using testing::Information;
using testing::Roller;
using testing::Table;
using testing::WindowCase;

// The one folder of fonts the font configuration below lets the program see.
constexpr const char* DejaVuFolder = "/usr/share/fonts/truetype/dejavu";

// Two monitors side by side: 1280 x 1024 at scale 1 on the left, and one of
// the same logical size at scale 2 on the right. Beyond them a small one:
// 800 x 600 at scale 1.5, lower than the score table.
constexpr int ScreenWidth = 1280;
constexpr int SmallScreenLeft = 2 * ScreenWidth;

class UnusedRandom final : public RandomSource {
public:
    double Next() override { return 0.0; }
    void Reseed() override {}
};

// Prompts that refuse to be used: nothing here opens a dialog.
Prompts NoPrompts()
{
    Prompts prompts;
    prompts.RunModal = [](QDialog&) { ADD_FAILURE() << "a window opened"; };
    return prompts;
}

// A fresh program state in a folder of its own, with a settings file.
class Desktop {
public:
    explicit Desktop(int players = 4, bool collective = true)
    {
        testing::StartOnSettings(state, folder.path(), players, collective);
    }

    QTemporaryDir folder;
    UnusedRandom random;
    ProgramState state{folder.path() + QLatin1Char('/'), random, NoPrompts()};
};

std::string CaseName(const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; }

// ----- a font set with DejaVu only -----

TEST(FontSet, OnlyDejaVuIsThereSoTheWindowFaceFallsBackToIt)
{
    EXPECT_EQ(QFontInfo(WindowFont(8.25)).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_NE(QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family(),
              QStringLiteral("Liberation Sans"));
}

class EveryTextFits : public ::testing::TestWithParam<WindowCase> {};

TEST_P(EveryTextFits, InsideItsControlWithOnlyDejaVu)
{
    const WindowCase& c = GetParam();
    Desktop desktop(c.players, c.collective);
    const std::unique_ptr<QWidget> window = c.make(desktop.state);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    EXPECT_GT(testing::ExpectEveryTextFits(*window), 0) << "no text was checked";
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryTextFits, ::testing::ValuesIn(EveryWindow), CaseName);

// ----- monitors of mixed scale -----

// Some desktops (X11 among them) keep a window's size in device pixels when
// it comes onto a monitor of another scale, so its size in the window's own
// units shrinks or grows by the ratio of the two scales. The offscreen
// platform does not; this stands in for such a desktop. Connected before the
// window is first shown, it acts before the window's own reaction.
void KeepDevicePixelsAcrossScreens(QWidget& window)
{
    window.winId();
    QWindow* handle = window.windowHandle();
    auto ratio = std::make_shared<qreal>(window.devicePixelRatioF());
    QObject::connect(handle, &QWindow::screenChanged, &window, [&window, ratio] {
        const qreal now = window.devicePixelRatioF();
        const QSize device = window.size() * *ratio;
        window.resize(std::lround(device.width() / now), std::lround(device.height() / now));
        *ratio = now;
    });
}

QScreen* ScreenAt(int x) { return QGuiApplication::screenAt(QPoint(x, 10)); }

struct MoveCase {
    WindowCase window;
    bool toTheRight;  // from the scale-1 monitor to the scale-2 one, or back
    const char* lastControl;  // the control farthest right and down
};

void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.window.name << (c.toTheRight ? " to the right" : " to the left");
}

class MovedToAnotherScale : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovedToAnotherScale, LooksAsWhenStartedThere)
{
    const MoveCase& c = GetParam();
    const int from = c.toTheRight ? 100 : ScreenWidth + 100;
    const int to = c.toTheRight ? ScreenWidth + 100 : 100;

    // The window as started on the monitor it is moved to.
    QSize started;
    {
        Desktop desktop(c.window.players, c.window.collective);
        const std::unique_ptr<QWidget> window = c.window.make(desktop.state);
        window->move(to, 100);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->move(to, 100);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->screen(), ScreenAt(to));
        started = window->size();
    }

    Desktop desktop(c.window.players, c.window.collective);
    const std::unique_ptr<QWidget> window = c.window.make(desktop.state);
    KeepDevicePixelsAcrossScreens(*window);
    window->move(from, 100);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The score table places itself as it opens; it is moved from there.
    window->move(from, 100);
    QCoreApplication::processEvents();
    ASSERT_EQ(window->screen(), ScreenAt(from));
    ASSERT_EQ(window->size(), started);
    // The offscreen platform tells of the new screen as the window moves;
    // the window has reacted by the time the move returns.
    window->move(to, 100);
    ASSERT_EQ(window->screen(), ScreenAt(to));
    EXPECT_EQ(window->size(), started);
    QCoreApplication::processEvents();
    const qreal ratio = window->devicePixelRatioF();
    ASSERT_EQ(ratio, c.toTheRight ? 2.0 : 1.0);

    EXPECT_EQ(window->size(), started);
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), started * ratio);
    // The last control lies whole inside the window.
    const auto* last = window->findChild<QWidget*>(QLatin1String(c.lastControl));
    ASSERT_NE(last, nullptr);
    const QRect place(last->mapTo(window.get(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(window->rect().contains(place))
        << place.right() << "," << place.bottom() << " outside " << window->width() << "x"
        << window->height();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MovedToAnotherScale,
    ::testing::Values(MoveCase{{"ScoreTable", Table}, true, "cmdRoller(3)"},
                      MoveCase{{"ScoreTable", Table}, false, "cmdRoller(3)"},
                      MoveCase{{"Roller", Roller}, true, "Command4"},
                      MoveCase{{"Roller", Roller}, false, "Command4"},
                      MoveCase{{"Options", Information(ShowOptions)}, true, "cmdClose"},
                      MoveCase{{"Options", Information(ShowOptions)}, false, "cmdClose"}),
    [](const ::testing::TestParamInfo<MoveCase>& info) {
        return std::string(info.param.window.name) + (info.param.toTheRight ? "ToScale2" : "ToScale1");
    });

// ----- a screen lower than the score table -----

struct PlacingCase {
    const char* name;
    int screenAt;
    bool taller;  // the table is taller than the screen
};

void PrintTo(const PlacingCase& c, std::ostream* out) { *out << c.name; }

class ScoreTablePlaced : public ::testing::TestWithParam<PlacingCase> {};

TEST_P(ScoreTablePlaced, OpensWithItsTitleBarInsideTheScreen)
{
    const PlacingCase& c = GetParam();
    QScreen* screen = ScreenAt(c.screenAt);
    ASSERT_NE(screen, nullptr);
    Desktop desktop;
    FrmMain table(desktop.state);
    // Opened where the desktop puts a new window, on that screen.
    table.move(screen->geometry().topLeft());
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));

    const QRect available = screen->availableGeometry();
    const QRect frame = table.frameGeometry();
    ASSERT_EQ(frame.height() > available.height(), c.taller);
    // The title bar and the menus from the top left corner on.
    EXPECT_TRUE(available.contains(frame.topLeft())) << frame.x() << "," << frame.y();
    EXPECT_TRUE(available.contains(table.mapToGlobal(table.menuBar()->geometry().topLeft())));
    if (c.taller) {
        EXPECT_EQ(frame.top(), available.top());
    } else {
        EXPECT_LE(std::abs(frame.center().y() - available.center().y()), 1);
    }
    EXPECT_LE(std::abs(frame.center().x() - available.center().x()), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScoreTablePlaced,
                         ::testing::Values(PlacingCase{"LargeScreen", 100, false},
                                           PlacingCase{"SmallScreenAtScaleOneAndAHalf",
                                                       SmallScreenLeft + 100, true}),
                         [](const ::testing::TestParamInfo<PlacingCase>& info) {
                             return std::string(info.param.name);
                         });

// ----- the focus mark under dark, light and default palettes -----

// Contrast ratio of two colours as the accessibility guidelines define it,
// from 1 (the same) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette()
{
    QPalette palette;
    const QColor window(53, 53, 53);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(25, 25, 25));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QPalette LightPalette()
{
    QPalette palette(QColor(246, 246, 246), Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

struct FocusCase {
    const char* name;
    std::function<QPalette()> palette;  // the desktop's; empty for the default
    WindowCase window;
    const char* control;
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class FocusMark : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FocusMark, StandsOutThreeToOneFromWhatItCovers)
{
    const FocusCase& c = GetParam();
    const QPalette before = QApplication::palette();
    if (c.palette)
        QApplication::setPalette(c.palette());
    {
        Desktop desktop(c.window.players, c.window.collective);
        const std::unique_ptr<QWidget> window = c.window.make(desktop.state);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto* control = window->findChild<QWidget*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isVisible());

        window->setFocus();
        if (QWidget* focus = QApplication::focusWidget(); focus == control)
            control->clearFocus();
        const QImage unfocused = control->grab().toImage();
        // As after a press of Tab: the keyboard moved the focus.
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const QImage focused = control->grab().toImage();
        ASSERT_EQ(focused.size(), unfocused.size());

        // The mark: what the focus changed by a contrast of 3:1 or more. It
        // must go round the control's content: on its middle row left and
        // right of the centre, on its middle column above and below it.
        const int w = focused.width();
        const int h = focused.height();
        const auto marked = [&](int x, int y) {
            return Contrast(focused.pixelColor(x, y), unfocused.pixelColor(x, y)) >= 3.0;
        };
        bool left = false, right = false, top = false, bottom = false;
        double strongest = 1.0;
        for (int x = 0; x < w; ++x) {
            strongest = std::max(strongest, Contrast(focused.pixelColor(x, h / 2),
                                                     unfocused.pixelColor(x, h / 2)));
            if (marked(x, h / 2))
                (x < w / 2 ? left : right) = true;
        }
        for (int y = 0; y < h; ++y) {
            if (marked(w / 2, y))
                (y < h / 2 ? top : bottom) = true;
        }
        EXPECT_TRUE(left && right && top && bottom)
            << "left " << left << ", right " << right << ", top " << top << ", bottom " << bottom
            << "; the strongest change on the middle row is " << strongest << ":1";
    }
    QApplication::setPalette(before);
}

const WindowCase TableCase{"ScoreTable", Table};
const WindowCase RollEachDie{"Roller", Roller, 4, false};
const WindowCase RollTogether{"Roller", Roller};
const WindowCase OptionsView{"Options", Information(ShowOptions)};

INSTANTIATE_TEST_SUITE_P(
    Palettes, FocusMark,
    ::testing::Values(FocusCase{"DefaultRollButton", {}, TableCase, "cmdRoller(0)"},
                      FocusCase{"DarkRollButton", DarkPalette, TableCase, "cmdRoller(0)"},
                      FocusCase{"LightRollButton", LightPalette, TableCase, "cmdRoller(0)"},
                      FocusCase{"DefaultDieRollButton", {}, RollEachDie, "cmdRoll(0)"},
                      FocusCase{"DarkDieRollButton", DarkPalette, RollEachDie, "cmdRoll(0)"},
                      FocusCase{"LightDieRollButton", LightPalette, RollEachDie, "cmdRoll(0)"},
                      FocusCase{"DarkRollDiceButton", DarkPalette, RollTogether, "cmdRollDice"},
                      FocusCase{"DefaultRadioButton", {}, OptionsView, "optHoldChecks"},
                      FocusCase{"DarkRadioButton", DarkPalette, OptionsView, "optHoldChecks"},
                      FocusCase{"LightRadioButton", LightPalette, OptionsView, "optHoldButtons"},
                      FocusCase{"DefaultPlayersBar", {}, OptionsView, "HScroll1"},
                      FocusCase{"DarkPlayersBar", DarkPalette, OptionsView, "HScroll1"},
                      FocusCase{"LightPlayersBar", LightPalette, OptionsView, "HScroll1"}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintok

// A font configuration that sees only the DejaVu folder, and the offscreen
// platform with the two monitors, both set before the application starts.
int main(int argc, char** argv)
{
    QTemporaryDir setup;
    if (!setup.isValid())
        return 1;
    const QString fonts = setup.filePath(QStringLiteral("fonts.conf"));
    const QString screens = setup.filePath(QStringLiteral("screens.json"));
    {
        QFile file(fonts);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                                  "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                  "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                                  "</fontconfig>\n")
                       .arg(QLatin1String(quintok::DejaVuFolder),
                            setup.filePath(QStringLiteral("cache")))
                       .toUtf8());
    }
    {
        QFile file(screens);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QStringLiteral(
                       "{\"screens\": [\n"
                       "  {\"name\": \"LEFT\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": 1024,"
                       " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1},\n"
                       "  {\"name\": \"RIGHT\", \"x\": %1, \"y\": 0, \"width\": %1, \"height\": 1024,"
                       " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 2},\n"
                       "  {\"name\": \"SMALL\", \"x\": %2, \"y\": 0, \"width\": 533, \"height\": 400,"
                       " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1.5}\n]}\n")
                       .arg(quintok::ScreenWidth)
                       .arg(quintok::SmallScreenLeft)
                       .toUtf8());
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fonts));
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
