// The information and options window: its views, the options editor and the
// clearing of the top ten, driven through the window-layer prompts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

#include "tests/support/pixels.h"
#include "ui/look.h"
#include "ui/infowindow.h"

namespace quintok {
namespace {

// A RandomSource that always yields 0.0 and ignores reseeding. ProgramState needs one to be built,
// and nothing in these window tests draws from it.
class UnusedRandom final : public RandomSource {
public:
    double Next() override { return 0.0; }
    void Reseed() override {}
};

// The exact text the rules view must put in lblText, with CRLF line breaks. It is compared whole,
// so one changed character or line ending in the window's text fails the view test.
const QString RulesText = QStringLiteral(
    "* This Quintok! game is a one- to four-player game where the players take turns based at "
    "their discretion. The player with the highest score wins.\r\n"
    "\r\n"
    "* You can submit to each category only once except for Quintok.  If you have rolled a "
    "Quintok once in the game, you can add an additional 100 points for any extra Quintoks "
    "rolled.  You will not lose a turn if you roll a second (third, etc.) Quintok.\r\n"
    "\r\n"
    "* Each player has 13 turns.  Exiting the Dice Roller without submitting the roll to a "
    "category will result in a lost turn.\r\n"
    "\r\n"
    "* Depending on the option selected, you can roll the dice collectively (roll dice that "
    "haven't been selected for holding again together) or separately (roll a particular die by "
    "itself).  Altogether you can roll the dice together or individually based on the option a "
    "total of three times.");

// As shown: the FULL HOUSE line's "&&" appears as a single ampersand.
const QString ValuesText = QStringLiteral(
    "UPPER Section:\r\n"
    "Point totals are the sum of specified dice times the value of dice (e.g. ONES = 4 for 4 "
    "dice with 1 on each die.)\r\n"
    "If one achieves 63 or more points in the UPPER section, a bonus of 35 points is awarded.\r\n"
    "\r\n"
    "LOWER Section:\r\n"
    "3(4) OF A KIND: sum total of dice if 3(4) dice match\r\n"
    "SMALL(LARGE) STRAIGHT: 30(40) points for 4(5) dice in sequence\r\n"
    "FULL HOUSE: 25 points for 3 similar dice & 2 similar dice (e.g. 4, 4, 4, 2, 2)\r\n"
    "QUINTOK!: 50 points for 5 identical numbers (Each additional Quintok! is 100 points)\r\n"
    "CHANCE: no regulations - sum total of dice");

// The bytes the high-scores file must hold after a confirmed clear: ten CRLF-terminated records,
// each a place, a score of 0 and a quoted name of fifteen dashes.
const QByteArray DefaultScoresFile =
    "1,0,\"---------------\"\r\n2,0,\"---------------\"\r\n3,0,\"---------------\"\r\n"
    "4,0,\"---------------\"\r\n5,0,\"---------------\"\r\n6,0,\"---------------\"\r\n"
    "7,0,\"---------------\"\r\n8,0,\"---------------\"\r\n9,0,\"---------------\"\r\n"
    "10,0,\"---------------\"\r\n";

// Places 1 and 2 taken, the rest default.
const QByteArray PlayedScoresFile =
    "1,250,\"Ann            \"\r\n2,75,\"Bob            \"\r\n3,0,\"---------------\"\r\n"
    "4,0,\"---------------\"\r\n5,0,\"---------------\"\r\n6,0,\"---------------\"\r\n"
    "7,0,\"---------------\"\r\n8,0,\"---------------\"\r\n9,0,\"---------------\"\r\n"
    "10,0,\"---------------\"\r\n";

QString DefaultListing()
{
    QString listing;
    for (int place = 1; place <= 10; ++place) {
        // Row by row the listing is the place, spaces, the score 0, twenty spaces, fifteen dashes
        // and CRLF. Place 1 gives "1" plus 20 spaces, and place 10 gives "10" plus 18 spaces, so
        // the tenth row's place field is one character shorter. Tests compare the whole label text
        // against this string, so any change in spacing fails them.
        listing += QString::number(place) + QString(place == 10 ? 18 : 20, QLatin1Char(' ')) +
                   QStringLiteral("0") + QString(20, QLatin1Char(' ')) +
                   QStringLiteral("---------------\r\n");
    }
    return listing;
}

// Yields the marker "(missing)" instead of empty bytes when the file cannot be opened, so a
// missing file still fails a comparison against the expected contents rather than matching an
// empty expectation.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(missing)";
    return file.readAll();
}

// Truncates so nothing of an earlier file survives. The ASSERTs return from this helper only, not
// from the calling test, but the failure is still recorded.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The Window and WindowText palette roles are what the colour tests compare against the settings'
// colours.
QColor Background(const QWidget* widget) { return widget->palette().color(QPalette::Window); }
QColor Foreground(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

// Each test gets a fresh temporary folder, and a ProgramState whose data folder is that folder, so
// files written by one test never reach another.
class InfoWindowTest : public ::testing::Test {
protected:
    // Every prompt that a test does not expect is made to fail it, so a test that wants a question
    // or a colour pick must replace the prompt before opening the window.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Records the failure and answers No, so the window goes on as if the user declined.
        state.Dialogs.AskYesNo = [](const QString& question) {
            ADD_FAILURE() << "unexpected question: " << question.toStdString();
            return false;
        };
        // Records the failure and returns no colour, which the window handles like a cancelled
        // pick.
        state.Dialogs.PickColor = [](Color) -> std::optional<Color> {
            ADD_FAILURE() << "unexpected colour picker";
            return std::nullopt;
        };
    }

    // Opens the window in a view and runs whileOpen on it, as the modal loop
    // would; the window is gone again when this returns.
    void Open(std::int32_t mode, const std::function<void(InfoWindow&)>& whileOpen)
    {
        // The view is chosen only through the shared state, which OpenInfoWindow reads, so the
        // mode must be set before the call.
        state.InfoMode = mode;
        bool opened = false;
        // Replacing RunModal means no event loop runs. The window is handed straight to whileOpen,
        // which runs synchronously inside OpenInfoWindow. Capturing opened and whileOpen by
        // reference is therefore fine, because the call returns before Open does.
        state.Dialogs.RunModal = [&](QDialog& dialog) {
            opened = true;
            // An ASSERT in this void lambda leaves only the lambda, so whileOpen is skipped when
            // the dialog is not an InfoWindow.
            auto* window = qobject_cast<InfoWindow*>(&dialog);
            ASSERT_NE(window, nullptr);
            whileOpen(*window);
        };
        OpenInfoWindow(state, nullptr);
        // Without this check, a path through OpenInfoWindow that never reached RunModal would skip
        // every check in whileOpen and let the test pass silently.
        ASSERT_TRUE(opened);
    }

    // Looks a control up by object name anywhere below the window. A missing control is recorded
    // as a failure and nullptr is returned, so the loops that guard with if can skip it and go on.
    template <typename T = QWidget>
    static T* Child(InfoWindow& window, const QString& name)
    {
        T* child = window.findChild<T*>(name);
        if (!child)
            ADD_FAILURE() << "no control " << name.toStdString();
        return child;
    }

    // Clicks only a control that was found. A missing name is already reported by Child.
    static void Click(InfoWindow& window, const QString& name)
    {
        if (auto* button = Child<QPushButton>(window, name))
            QTest::mouseClick(button, Qt::LeftButton);
    }

    // Builds a path in the same folder that the fixture gives ProgramState (with its trailing
    // slash), so these paths name the files the window reads and writes.
    QString File(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }

    // Shows the window as the active one, so that keys reach its focus.
    static void Activate(InfoWindow& window)
    {
        window.show();
        window.activateWindow();
        // Keys sent by Press go to the active window's focus, so without an active window a key
        // would land nowhere and the test would check nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A key as the keyboard sends it, to whatever has the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A null widget makes QTest deliver the key to the application's current focus widget,
        // just as the keyboard would, instead of to a widget the test picks.
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    }

    // Member order matters: folder and random are built before state, whose constructor takes
    // folder's path and a reference to random.
    QTemporaryDir folder;
    UnusedRandom random;
    ProgramState state{folder.path() + QLatin1Char('/'), random, Prompts{}};
};

// One row per view: its mode, the expected window caption and title, the optional body text, and
// which of the window's controls must be visible.
struct ViewCase {
    std::int32_t mode;
    QString caption;
    QString title;
    std::optional<QString> text;  // lblText's text when the view shows it
    QStringList shown;            // of the window's own controls
};

TEST_F(InfoWindowTest, EachViewShowsItsCaptionTitleTextAndOnlyItsControls)
{
    // Modes 5 and -1 are outside the named views. For them the window is expected to show an empty
    // caption and title, with only lblTitle and cmdClose visible.
    const ViewCase cases[] = {
        {ShowRules, "Quintok! Rules", "Rules for Quintok! by Orlethane", RulesText,
         {"lblTitle", "lblText", "cmdClose"}},
        {ShowValues, "Quintok! Values", "Values for Quintok! by Orlethane", ValuesText,
         {"lblTitle", "lblText", "cmdClose"}},
        {ShowCredits, "Quintok! Credits", "Quintok! Written by Orlethane", std::nullopt,
         {"lblTitle", "fraAbout", "cmdClose"}},
        {ShowHighScores, "Quintok! High Rollers", "Quintok! Top 10 Rollers", DefaultListing(),
         {"lblTitle", "lblText", "cmdClearScores", "cmdClose"}},
        {ShowOptions, "Quintok! Options", "Quintok! Options", std::nullopt,
         {"lblTitle", "fraOptions", "cmdClose"}},
        {5, "", "", std::nullopt, {"lblTitle", "cmdClose"}},
        {-1, "", "", std::nullopt, {"lblTitle", "cmdClose"}},
    };
    // Every control is checked in every view, so a control left visible where the view should hide
    // it fails just as a missing one does.
    const QStringList controls = {"lblTitle", "lblText",        "fraAbout",
                                  "fraOptions", "cmdClearScores", "cmdClose"};
    for (const ViewCase& view : cases) {
        SCOPED_TRACE("InfoMode " + std::to_string(view.mode));
        Open(view.mode, [&](InfoWindow& window) {
            EXPECT_EQ(window.windowTitle(), view.caption);
            EXPECT_EQ(Child<QLabel>(window, "lblTitle")->text(), view.title);
            // Only the views that show lblText give a text. The credits and options views leave it
            // hidden, so its content is not checked there.
            if (view.text) {
                EXPECT_EQ(Child<QLabel>(window, "lblText")->text(), *view.text);
            }
            for (const QString& name : controls) {
                if (QWidget* control = Child(window, name)) {
                    // isVisibleTo measures visibility relative to the window. The window itself is
                    // never shown here, because RunModal is replaced.
                    EXPECT_EQ(control->isVisibleTo(&window), view.shown.contains(name))
                        << name.toStdString();
                }
            }
            EXPECT_EQ(Child<QPushButton>(window, "cmdClose")->text(), "Close");
        });
    }
}

TEST_F(InfoWindowTest, TextViewsUseSmallItalicTypeAndTheTopTenUsesLargerUprightType)
{
    // The rules and values views must use italic 8-point type for lblText. The top-ten view,
    // checked next, must use upright 10-point type.
    for (std::int32_t mode : {ShowRules, ShowValues}) {
        Open(mode, [&](InfoWindow& window) {
            const QFont font = Child<QLabel>(window, "lblText")->font();
            EXPECT_TRUE(font.italic());
            EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.0);
        });
    }
    Open(ShowHighScores, [&](InfoWindow& window) {
        const QFont font = Child<QLabel>(window, "lblText")->font();
        EXPECT_FALSE(font.italic());
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.0);
    });
}

TEST_F(InfoWindowTest, CreditsShowTheBuildVersionAndAddressesOnExampleDomains)
{
    Open(ShowCredits, [&](InfoWindow& window) {
        auto* version = Child<QLabel>(window, "lblVersion");
        EXPECT_EQ(version->text(), "Program Version: ");
        EXPECT_TRUE(version->font().italic());
        EXPECT_DOUBLE_EQ(version->font().pointSizeF(), 10.0);
        EXPECT_EQ(Child<QLabel>(window, "lblVersion2")->text(), "2.0.0");
        EXPECT_EQ(Child<QLabel>(window, "lblEmail")->text(), "E-mail:");
        EXPECT_EQ(Child<QLabel>(window, "lblWebSites")->text(), "Web Sites:");
        EXPECT_TRUE(Child<QLabel>(window, "lblEmail2")->text().endsWith("@example.org"));
        for (const char* name : {"lblWebSite1", "lblWebSite2"}) {
            const QString site = Child<QLabel>(window, name)->text();
            EXPECT_TRUE(site.startsWith("https://example.org/") ||
                        site.startsWith("https://example.net/"))
                << site.toStdString();
        }
        // The picture is part of the credits frame and must be visible within the window.
        EXPECT_TRUE(Child(window, "Image1")->isVisibleTo(&window));
    });
}

TEST_F(InfoWindowTest, ControlsStandAtTheirDesignPlaces)
{
    struct Place {
        const char* name;
        int left, top, width, height;
    };
    // Each entry holds left, top, width and height in the units that TwipsRect converts to pixels.
    // geometry() is in the parent's coordinates, which is why entries such as lblRestart at top 0
    // are measured from their container.
    const Place places[] = {
        {"lblTitle", 120, 120, 5532, 252},         {"lblText", 120, 600, 5532, 3012},
        {"fraAbout", 120, 600, 5532, 2772},        {"fraOptions", 120, 600, 5532, 3012},
        {"cmdClearScores", 1800, 3360, 2172, 372}, {"cmdClose", 1800, 3960, 2172, 372},
        {"Image1", 0, 120, 1950, 2700},            {"lblEmail", 2040, 120, 3492, 252},
        {"lblEmail2", 2040, 480, 3495, 255},       {"lblWebSites", 2040, 960, 3495, 255},
        {"lblWebSite1", 2040, 1320, 3495, 255},    {"lblWebSite2", 2040, 1680, 3495, 255},
        {"lblVersion", 2040, 2160, 3255, 255},     {"lblVersion2", 2040, 2520, 3135, 255},
        {"lblRestart", 240, 0, 4932, 252},         {"optHoldChecks", 240, 480, 2172, 252},
        {"optHoldButtons", 3120, 480, 2172, 252},  {"lblNumberOfPlayers", 480, 960, 1812, 252},
        {"HScroll1", 2640, 960, 1452, 252},        {"lblPlayers", 4440, 960, 372, 252},
        {"lblMainColor", 480, 1440, 2172, 252},    {"picColor(0)", 3120, 1440, 612, 252},
        {"lblTextBackColor", 480, 1800, 2172, 252}, {"picColor(1)", 3120, 1800, 612, 252},
        {"lblTextForeColor", 480, 2160, 2172, 252}, {"picColor(2)", 3120, 2160, 612, 252},
        {"cmdDefaults", 1680, 2640, 2172, 372},
    };
    Open(ShowRules, [&](InfoWindow& window) {
        // The window's client size is checked once with the same conversion, 5805 by 4680 units.
        EXPECT_EQ(window.size(), QSize(TwipsToPixels(5805), TwipsToPixels(4680)));
        for (const Place& place : places) {
            if (QWidget* control = Child(window, place.name)) {
                EXPECT_EQ(control->geometry(),
                          TwipsRect(place.left, place.top, place.width, place.height))
                    << place.name;
            }
        }
    });
}

TEST_F(InfoWindowTest, TopTenListEndsAboveClearScoresAndTheRulesTextKeepsItsHeightLater)
{
    Open(ShowHighScores, [&](InfoWindow& window) {
        // In the top-ten view lblText is 2640 high instead of 3012, so it ends at 600 + 2640 =
        // 3240, above cmdClearScores' top at 3360.
        EXPECT_EQ(Child(window, "lblText")->geometry(), TwipsRect(120, 600, 5532, 2640));
    });
    // A later opening in the rules view must have the full 3012 height again, so the shorter list
    // is set up per opening and must not carry over.
    Open(ShowRules, [&](InfoWindow& window) {
        EXPECT_EQ(Child(window, "lblText")->geometry(), TwipsRect(120, 600, 5532, 3012));
    });
}

// The names stand in one column whatever the widths of the places and
// scores before them, in the window's face and in a face whose digits are
// as wide as its spaces: every row, all with the same name, ends its ink at
// the same pixel.
TEST_F(InfoWindowTest, TopTenColumnsLineUpWhateverTheScoreWidthsAndTheFace)
{
    // Scores of four, three, two and one digits, followed by zeros, give rows with score fields of
    // differing widths before the name.
    const int scores[Places] = {1000, 250, 75, 9, 0, 0, 0, 0, 0, 0};
    // Start from the default table and then overwrite all ten places, each with the same fitted
    // name, so every row should end its ink at the same x.
    std::array<HighScoreEntry, Places> table = DefaultHighScores();
    for (int i = 0; i < Places; ++i)
        table[i] = {static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(scores[i]),
                    FitName("Ann")};
    // The file is written before the window opens, and the listing is expected to show its
    // contents.
    WriteFile(File(HighScoresFileName), HighScoresFileBytes(table));
    // An empty face keeps the label's own font. The second round swaps in a monospaced family,
    // where digits and spaces are equally wide.
    for (const char* face : {"", "DejaVu Sans Mono"}) {
        SCOPED_TRACE(face);
        Open(ShowHighScores, [&](InfoWindow& window) {
            auto* list = Child<QLabel>(window, "lblText");
            if (*face != '\0') {
                QFont font = list->font();
                font.setFamilies({QString::fromLatin1(face)});
                list->setFont(font);
            }
            // grab renders the label into an image in device pixels. The device pixel ratio scales
            // the font's line spacing into that image's rows.
            const QImage picture = list->grab().toImage();
            const qreal ratio = picture.devicePixelRatio();
            // Row r covers image lines from r*line up to (r+1)*line. With a line spacing of 15 at
            // ratio 2, line is 30, so place 4 (row 3) covers y 90 to 119.
            const qreal line = QFontMetricsF(list->font()).lineSpacing() * ratio;
            std::vector<int> ends;
            for (int row = 0; row < Places; ++row) {
                int end = -1;
                // For each pixel line of a row, scan from the right edge leftwards, stopping at
                // the current end. The rightmost pixel brighter than 3 * 128 becomes the row's
                // end, because the list is drawn in white on black.
                for (int y = int(row * line); y < int((row + 1) * line) && y < picture.height(); ++y)
                    for (int x = picture.width() - 1; x > end; --x)
                        if (testing::Brightness(picture.pixelColor(x, y)) > 3 * 128)
                            end = x;
                ends.push_back(end);
            }
            // Proves ink was found at all; otherwise every row would stay at -1 and the equal-ends
            // check would pass with nothing drawn.
            ASSERT_GT(ends[0], 0);
            // A one-pixel tolerance allows for antialiasing at the last glyph's edge.
            for (int row = 1; row < Places; ++row)
                EXPECT_NEAR(ends[row], ends[0], 1) << "place " << row + 1;
        });
    }
}

TEST_F(InfoWindowTest, ColoursFollowTheActiveSettingsByKindOfControl)
{
    Settings& options = state.Options;
    // The active colours and the pending New colours all differ, so each check can tell which set
    // a control follows.
    options.MainColor = 0x203040;
    options.TextFGColor = 0x00C0FF;
    options.NewMainColor = 0x0000FF;
    options.NewDiceColor = 0x00FF00;
    options.NewTextFGColor = 0xFF0000;
    const QColor main = ToQColor(options.MainColor);
    const QColor text = ToQColor(options.TextFGColor);

    for (std::int32_t mode : {ShowCredits, ShowOptions}) {
        SCOPED_TRACE("InfoMode " + std::to_string(mode));
        Open(mode, [&](InfoWindow& window) {
            // The window itself is painted in the active MainColor, not the pending one.
            EXPECT_EQ(Background(&window), main);
            // Title and text labels keep a fixed black background and white text, whatever the
            // settings are.
            for (const char* name : {"lblTitle", "lblText"}) {
                EXPECT_EQ(Background(Child(window, name)), QColor(Qt::black)) << name;
                EXPECT_EQ(Foreground(Child(window, name)), QColor(Qt::white)) << name;
            }
            // Every other label must fill its own background, with the active MainColor behind the
            // active TextFGColor.
            for (QLabel* label : window.findChildren<QLabel*>()) {
                if (label->objectName() == "lblTitle" || label->objectName() == "lblText")
                    continue;
                EXPECT_TRUE(label->autoFillBackground()) << label->objectName().toStdString();
                EXPECT_EQ(Background(label), main) << label->objectName().toStdString();
                EXPECT_EQ(Foreground(label), text) << label->objectName().toStdString();
            }
            // An option button is painted on MainColor too, not on the button face.
            for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
                EXPECT_EQ(Background(option), main);
                EXPECT_EQ(Foreground(option), text);
                // A pixel two in from the right edge, at mid-height, lies past the option's
                // caption. Finding MainColor there shows that the whole control is filled with it.
                const QImage look = option->grab().toImage();
                EXPECT_EQ(look.pixelColor(look.width() - 2, look.height() / 2), main)
                    << option->objectName().toStdString();
            }
            // Buttons, the scroll bar and the picture keep their own look.
            for (const char* name : {"cmdClose", "cmdClearScores", "cmdDefaults", "HScroll1",
                                     "Image1"}) {
                QWidget* control = Child(window, name);
                // WA_SetPalette is set only when a palette is given to a widget explicitly, so a
                // false value means no settings colour was applied to these controls.
                EXPECT_FALSE(control->testAttribute(Qt::WA_SetPalette)) << name;
                EXPECT_FALSE(control->autoFillBackground()) << name;
            }
            // Only the frame of the current view is checked, since the other frame is hidden.
            const char* shownFrame = mode == ShowCredits ? "fraAbout" : "fraOptions";
            EXPECT_TRUE(Child(window, shownFrame)->autoFillBackground());
            EXPECT_EQ(Background(Child(window, shownFrame)), main);
            // The colour boxes show the pending colours, not the active ones.
            if (mode == ShowOptions) {
                EXPECT_EQ(Background(Child(window, "picColor(0)")), ToQColor(0x0000FF));
                EXPECT_EQ(Background(Child(window, "picColor(1)")), ToQColor(0x00FF00));
                EXPECT_EQ(Background(Child(window, "picColor(2)")), ToQColor(0xFF0000));
            }
        });
    }
}

TEST_F(InfoWindowTest, OptionsViewStartsFromThePendingRollModeAndCount)
{
    struct Case {
        bool rollCollectively;
        std::int16_t activeCount, pendingCount;
        const char* selected;
    };
    // In each case the pending roll mode and player count differ from the ones in force, so the
    // checks can only pass if the view starts from the pending values.
    for (const Case& c : {Case{true, 4, 1, "optHoldChecks"}, Case{false, 2, 3, "optHoldButtons"}}) {
        SCOPED_TRACE(c.selected);
        // The roll mode in force is the other one: only the pending one shows.
        state.Options.RollCollectively = !c.rollCollectively;
        state.Options.NewRollCollectively = c.rollCollectively;
        state.Options.NumberOfPlayers = c.activeCount;
        state.Options.NewNumberOfPlayers = c.pendingCount;
        Open(ShowOptions, [&](InfoWindow& window) {
            EXPECT_TRUE(Child<QRadioButton>(window, c.selected)->isChecked());
            EXPECT_EQ(Child<QScrollBar>(window, "HScroll1")->value(), c.pendingCount);
            EXPECT_EQ(Child<QLabel>(window, "lblPlayers")->text(),
                      QString::number(c.pendingCount));
        });
    }
}

TEST_F(InfoWindowTest, CloseSavesTheShownOptionsAndLeavesTheRunningSettingsAlone)
{
    Settings& options = state.Options;
    options.RollCollectively = false;
    options.NewRollCollectively = false;
    options.NumberOfPlayers = 4;
    options.NewNumberOfPlayers = 4;
    options.NewMainColor = 0x010203;
    options.NewDiceColor = 0x0A0B0C;
    options.NewTextFGColor = 0xFFFFFF;
    const Settings before = options;

    Open(ShowOptions, [&](InfoWindow& window) {
        auto* players = Child<QScrollBar>(window, "HScroll1");
        // Moving the bar updates lblPlayers at once, but NewNumberOfPlayers stays 4 until Close.
        players->setValue(2);
        EXPECT_EQ(Child<QLabel>(window, "lblPlayers")->text(), "2");
        EXPECT_EQ(options.NewNumberOfPlayers, 4);
        Click(window, "cmdClose");
        EXPECT_TRUE(window.isHidden());
    });

    // Close writes the shown roll mode and count and the pending colours in decimal: 0x010203 is
    // 1*65536 + 2*256 + 3 = 66051, 0x0A0B0C is 658188, and 0xFFFFFF is 16777215. The boolean is
    // written as #FALSE#.
    EXPECT_EQ(ReadFile(File(OptionsFileName)),
              QByteArray("\"RollCollectively\",#FALSE#\r\n"
                         "\"NumberOfPlayers\",2\r\n"
                         "\"MainColor\",66051\r\n"
                         "\"DiceColor\",658188\r\n"
                         "\"TextFGColor\",16777215\r\n"));
    // Saving does not touch the settings in force. They change only through other code.
    EXPECT_EQ(options.RollCollectively, before.RollCollectively);
    EXPECT_EQ(options.NumberOfPlayers, before.NumberOfPlayers);
    EXPECT_EQ(options.MainColor, before.MainColor);
    EXPECT_EQ(options.DiceColor, before.DiceColor);
    EXPECT_EQ(options.TextFGColor, before.TextFGColor);
    // What was saved is pending now: the next opening shows it, and its
    // Close keeps it.
    EXPECT_EQ(options.NewNumberOfPlayers, 2);
    // Closing again with nothing changed must write the same bytes as before.
    const QByteArray saved = ReadFile(File(OptionsFileName));
    Open(ShowOptions, [&](InfoWindow& window) {
        EXPECT_TRUE(Child<QRadioButton>(window, "optHoldButtons")->isChecked());
        EXPECT_EQ(Child<QScrollBar>(window, "HScroll1")->value(), 2);
        Click(window, "cmdClose");
    });
    EXPECT_EQ(ReadFile(File(OptionsFileName)), saved);

    // A roll mode changed and saved is shown again the same way.
    Open(ShowOptions, [&](InfoWindow& window) {
        // Checking the other option directly, as a click would, must be both saved and shown on
        // the next opening.
        Child<QRadioButton>(window, "optHoldChecks")->setChecked(true);
        Click(window, "cmdClose");
    });
    Open(ShowOptions, [&](InfoWindow& window) {
        EXPECT_TRUE(Child<QRadioButton>(window, "optHoldChecks")->isChecked());
        Click(window, "cmdClose");
    });
    EXPECT_TRUE(ReadFile(File(OptionsFileName)).startsWith("\"RollCollectively\",#TRUE#\r\n"));
    // Even after the roll mode is saved, the roll mode in force stays as it was.
    EXPECT_EQ(options.RollCollectively, before.RollCollectively);
}

TEST_F(InfoWindowTest, CloseTellsWhenTheOptionsCannotBeSavedAndStillCloses)
{
    // A folder in the file's place can be replaced by no save, not even root's.
    ASSERT_TRUE(QDir(folder.path()).mkdir(OptionsFileName));
    // Collect every message, so the check below also proves exactly one was shown.
    QStringList messages;
    state.Dialogs.ShowMessage = [&](const QString& message) { messages << message; };
    Open(ShowOptions, [&](InfoWindow& window) {
        Click(window, "cmdClose");
        EXPECT_TRUE(window.isHidden());
    });
    // The message names the full path and says the earlier file is kept. The window still closes,
    // as checked inside the lambda.
    EXPECT_EQ(messages, QStringList{"Quintok could not save \"" + File(OptionsFileName)
                                    + "\": it is not a regular file. Your earlier file is "
                                      "unchanged."});
    // The folder in the file's place is left as it was.
    EXPECT_TRUE(QFileInfo(File(OptionsFileName)).isDir());
}

TEST_F(InfoWindowTest, CloseWritesNoSettingsOutsideTheOptionsView)
{
    // Close in the rules, values, credits and top-ten views must never create the options file.
    for (std::int32_t mode : {ShowRules, ShowValues, ShowCredits, ShowHighScores}) {
        Open(mode, [&](InfoWindow& window) { Click(window, "cmdClose"); });
    }
    EXPECT_FALSE(QFile::exists(File(OptionsFileName)));
}

TEST_F(InfoWindowTest, RestoreDefaultsThenTheCloseBoxWritesNothingButKeepsThePendingDefaults)
{
    Settings& options = state.Options;
    options.RollCollectively = false;
    options.NewRollCollectively = false;
    options.NewNumberOfPlayers = 2;
    options.NewMainColor = 0x112233;
    options.NewDiceColor = 0x445566;
    options.NewTextFGColor = 0x778899;

    Open(ShowOptions, [&](InfoWindow& window) {
        // Defaults restores collective rolling, four players and the colours 0x404000, 0x404000
        // and 0xFFFFFF in the boxes.
        Click(window, "cmdDefaults");
        EXPECT_TRUE(Child<QRadioButton>(window, "optHoldChecks")->isChecked());
        EXPECT_EQ(Child<QScrollBar>(window, "HScroll1")->value(), 4);
        EXPECT_EQ(Child<QLabel>(window, "lblPlayers")->text(), "4");
        EXPECT_EQ(Background(Child(window, "picColor(0)")), ToQColor(0x404000));
        EXPECT_EQ(Background(Child(window, "picColor(1)")), ToQColor(0x404000));
        EXPECT_EQ(Background(Child(window, "picColor(2)")), ToQColor(0xFFFFFF));
        // Closing through the window's own close box, not cmdClose, must write no file. The
        // pending count and colours still keep the defaults that the button set.
        window.show();
        window.close();
        EXPECT_TRUE(window.isHidden());
    });
    EXPECT_FALSE(QFile::exists(File(OptionsFileName)));
    EXPECT_EQ(options.NewNumberOfPlayers, 4);
    EXPECT_EQ(options.NewMainColor, 0x404000);
    EXPECT_EQ(options.NewDiceColor, 0x404000);
    EXPECT_EQ(options.NewTextFGColor, 0xFFFFFF);

    // The next opening shows the defaults with the pending roll mode, which
    // nothing saved.
    Open(ShowOptions, [&](InfoWindow& window) {
        // Defaults changed the pending count and colours but not the pending roll mode. That mode
        // is still false, so optHoldButtons shows here.
        EXPECT_TRUE(Child<QRadioButton>(window, "optHoldButtons")->isChecked());
        EXPECT_EQ(Child<QScrollBar>(window, "HScroll1")->value(), 4);
        EXPECT_EQ(Background(Child(window, "picColor(1)")), ToQColor(0x404000));
    });
}

TEST_F(InfoWindowTest, ACancelledOrUnchangedColourPickChangesNothing)
{
    Settings& options = state.Options;
    options.NewMainColor = 0x010101;
    options.NewDiceColor = 0x020202;
    options.NewTextFGColor = 0x030303;

    // Two answers: a cancelled pick, and one that returns the colour it was offered. Both must
    // leave the box and every pending colour unchanged.
    const std::function<std::optional<Color>(Color)> answers[] = {
        [](Color) -> std::optional<Color> { return std::nullopt; },
        [](Color given) -> std::optional<Color> { return given; },
    };
    for (const auto& answer : answers) {
        std::vector<Color> given;
        // Records the colour each pick is offered, so the test can check that picColor(1) offers
        // the pending dice colour.
        state.Dialogs.PickColor = [&](Color old) {
            given.push_back(old);
            return answer(old);
        };
        Open(ShowOptions, [&](InfoWindow& window) {
            QTest::mouseClick(Child(window, "picColor(1)"), Qt::LeftButton);
            EXPECT_EQ(Background(Child(window, "picColor(1)")), ToQColor(0x020202));
        });
        EXPECT_EQ(given, std::vector<Color>{0x020202});
        EXPECT_EQ(options.NewMainColor, 0x010101);
        EXPECT_EQ(options.NewDiceColor, 0x020202);
        EXPECT_EQ(options.NewTextFGColor, 0x030303);
    }
}

TEST_F(InfoWindowTest, ANewColourSetsItsBoxAndOnlyItsPendingColourByMouseOrKeyboard)
{
    enum class How { Mouse, Space, Enter };
    struct Case {
        int box;
        How how;
    };
    // Each box is driven by a different input, covering a mouse click, Space and Return, and each
    // must ask for a colour once.
    for (const Case& c : {Case{0, How::Mouse}, Case{1, How::Space}, Case{2, How::Enter}}) {
        SCOPED_TRACE(c.box);
        Settings& options = state.Options;
        options.NewMainColor = 0x010101;
        options.NewDiceColor = 0x020202;
        options.NewTextFGColor = 0x030303;
        int asked = 0;
        // The picker answers a colour that differs from every pending value, so a change to the
        // wrong setting shows up.
        state.Dialogs.PickColor = [&](Color) -> std::optional<Color> {
            ++asked;
            return 0x00ABCDEF;
        };
        Open(ShowOptions, [&](InfoWindow& window) {
            QWidget* box = Child(window, QStringLiteral("picColor(%1)").arg(c.box));
            switch (c.how) {
            case How::Mouse: QTest::mouseClick(box, Qt::LeftButton); break;
            case How::Space: QTest::keyClick(box, Qt::Key_Space); break;
            case How::Enter: QTest::keyClick(box, Qt::Key_Return); break;
            }
            EXPECT_EQ(Background(box), ToQColor(0xABCDEF));
        });
        EXPECT_EQ(asked, 1);
        // Only the clicked box's pending colour becomes 0xABCDEF. The other two keep their
        // starting values.
        const Color expected[] = {c.box == 0 ? 0xABCDEF : 0x010101,
                                  c.box == 1 ? 0xABCDEF : 0x020202,
                                  c.box == 2 ? 0xABCDEF : 0x030303};
        EXPECT_EQ(options.NewMainColor, expected[0]);
        EXPECT_EQ(options.NewDiceColor, expected[1]);
        EXPECT_EQ(options.NewTextFGColor, expected[2]);
        // A new colour is pending only. Nothing is saved while the window stays open.
        EXPECT_FALSE(QFile::exists(File(OptionsFileName)));
    }
}

TEST_F(InfoWindowTest, TopTenShowsAnAmpersandInANameAsTyped)
{
    // Every place holds the same name, containing one single and one doubled ampersand. FitName
    // pads it to fifteen characters.
    std::array<HighScoreEntry, Places> table;
    for (int place = 1; place <= Places; ++place)
        table[place - 1] = {static_cast<std::int16_t>(place), 0, FitName("R&D && Co")};
    WriteFile(File(HighScoresFileName), HighScoresFileBytes(table));
    Open(ShowHighScores, [&](InfoWindow& window) {
        const QString listing = Child<QLabel>(window, "lblText")->text();
        // Both ampersand forms must come through in the listing unchanged, followed by the padding
        // spaces.
        EXPECT_TRUE(listing.startsWith("1" + QString(20, ' ') + "0" + QString(20, ' ')
                                       + "R&D && Co      \r\n"))
            << listing.left(60).toStdString();
    });
}

TEST_F(InfoWindowTest, ClearScoresAnsweredNoLeavesFileTableAndListingAsTheyWere)
{
    WriteFile(File(HighScoresFileName), PlayedScoresFile);
    QStringList questions;
    state.Dialogs.AskYesNo = [&](const QString& question) {
        questions << question;
        return false;
    };
    Open(ShowHighScores, [&](InfoWindow& window) {
        auto* list = Child<QLabel>(window, "lblText");
        const QString listing = list->text();
        // Row 1 reads "1", 20 spaces, "250", 16 spaces, then the fifteen-character name.
        EXPECT_TRUE(listing.startsWith("1" + QString(20, ' ') + "250" + QString(16, ' ') +
                                       "Ann            \r\n"));
        // A copy of the in-memory table, taken before the click, to compare after No is answered.
        const auto table = state.HighScores.HighScores;
        Click(window, "cmdClearScores");
        EXPECT_EQ(list->text(), listing);
        EXPECT_EQ(state.HighScores.HighScores, table);
    });
    // Exactly one question, with this wording, is asked per click.
    EXPECT_EQ(questions,
              QStringList{"This action will permanently delete the scores saved.  Continue?"});
    EXPECT_EQ(ReadFile(File(HighScoresFileName)), PlayedScoresFile);
}

TEST_F(InfoWindowTest, ClearScoresAnsweredYesLeavesTheDefaultFileAndListing)
{
    // The second round deletes the file after the window has opened, so a confirmed clear must
    // write the default file whether or not one still exists.
    for (bool removedMeanwhile : {false, true}) {
        SCOPED_TRACE(removedMeanwhile ? "file removed while open" : "file present");
        WriteFile(File(HighScoresFileName), PlayedScoresFile);
        state.Dialogs.AskYesNo = [](const QString&) { return true; };
        Open(ShowHighScores, [&](InfoWindow& window) {
            if (removedMeanwhile) {
                ASSERT_TRUE(QFile::remove(File(HighScoresFileName)));
            }
            Click(window, "cmdClearScores");
            EXPECT_EQ(Child<QLabel>(window, "lblText")->text(), DefaultListing());
        });
        // After a confirmed clear, the file holds exactly the default bytes and the in-memory
        // table holds the default first entry.
        EXPECT_EQ(ReadFile(File(HighScoresFileName)), DefaultScoresFile);
        EXPECT_EQ(state.HighScores.HighScores[0].Score, 0);
        EXPECT_EQ(state.HighScores.HighScores[0].PlayerName, "---------------");
    }
}

TEST_F(InfoWindowTest, FocusStartsOnCloseAndTabSkipsWhatTheViewHides)
{
    // For each view, the tab stops expected from Close onward. Mode 9 is outside the named views
    // and leaves only Close.
    const std::pair<std::int32_t, QStringList> cases[] = {
        {ShowRules, {"cmdClose"}},
        {ShowValues, {"cmdClose"}},
        {ShowCredits, {"cmdClose"}},
        {ShowHighScores, {"cmdClose", "cmdClearScores"}},
        {ShowOptions,
         {"cmdClose", "optHoldChecks", "optHoldButtons", "HScroll1", "picColor(0)", "picColor(1)",
          "picColor(2)", "cmdDefaults"}},
        {9, {"cmdClose"}},
    };
    for (const auto& [mode, order] : cases) {
        SCOPED_TRACE("InfoMode " + std::to_string(mode));
        Open(mode, [&](InfoWindow& window) {
            // The window is shown so that focusWidget reflects the initial focus on Close.
            window.show();
            EXPECT_EQ(window.focusWidget(), Child(window, "cmdClose"));
            // One round of the focus chain from Close, visible stops only.
            QStringList visited;
            QWidget* at = window.focusWidget();
            do {
                // Only controls that accept Tab focus and are visible in this view count as stops.
                // Hidden controls stay in the chain but are skipped.
                if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(&window))
                    visited << at->objectName();
                at = at->nextInFocusChain();
            } while (at && at != window.focusWidget());
            EXPECT_EQ(visited, order);
            window.close();
        });
    }
}

TEST_F(InfoWindowTest, NoButtonIsADefaultButton)
{
    // Because no button is default or auto-default, Enter cannot press a button that lacks the
    // focus. The Enter test below relies on this.
    Open(ShowOptions, [&](InfoWindow& window) {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
            EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
        }
    });
}

// Esc closes the views that only show something, and stays inert in the
// options view, where only Close saves.
TEST_F(InfoWindowTest, EscapeClosesTheViewsThatChangeNothingAndNotTheOptions)
{
    struct EscCase {
        std::int32_t Mode;
        bool Closes;
    };
    // Every view except options must close on Esc. In the options view Esc must be ignored.
    for (const EscCase c : {EscCase{ShowRules, true}, EscCase{ShowValues, true},
                            EscCase{ShowCredits, true}, EscCase{ShowHighScores, true},
                            EscCase{ShowOptions, false}}) {
        SCOPED_TRACE("InfoMode " + std::to_string(c.Mode));
        Open(c.Mode, [&](InfoWindow& window) {
            Activate(window);
            Press(Qt::Key_Escape);
            EXPECT_EQ(window.isVisible(), !c.Closes);
            // Either way the result stays 0, so Esc never reports the window as accepted.
            EXPECT_EQ(window.result(), 0);
            // A window that is still open is closed with close(), which writes nothing, as the
            // check after the loop confirms.
            if (window.isVisible())
                window.close();
        });
    }
    EXPECT_FALSE(QFile::exists(File(OptionsFileName)));
}

TEST_F(InfoWindowTest, ArrowsHomeAndEndMoveThePlayerCountTheWayTheyPoint)
{
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // The count runs from 1 to 4. Home and End jump to the ends, page keys move by one, and the
    // values clamp at the ends, so Right at 4 and Left at 1 stay put.
    const Case cases[] = {
        {2, Qt::Key_Right, 3}, {2, Qt::Key_Up, 3},     {2, Qt::Key_Left, 1},
        {2, Qt::Key_Down, 1},  {2, Qt::Key_Home, 1},   {2, Qt::Key_End, 4},
        {2, Qt::Key_PageUp, 3}, {2, Qt::Key_PageDown, 1}, {4, Qt::Key_Right, 4},
        {1, Qt::Key_Left, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        state.Options.NewNumberOfPlayers = static_cast<std::int16_t>(c.from);
        Open(ShowOptions, [&](InfoWindow& window) {
            Activate(window);
            auto* bar = Child<QScrollBar>(window, "HScroll1");
            bar->setFocus(Qt::TabFocusReason);
            // Asserting the focus first ensures the key reaches the bar and not some other
            // control.
            ASSERT_EQ(QApplication::focusWidget(), bar);
            Press(c.key);
            EXPECT_EQ(bar->value(), c.to);
            EXPECT_EQ(Child<QLabel>(window, "lblPlayers")->text(), QString::number(c.to));
            window.close();
        });
        // Because the window closes through close() and not Close, key moves must not reach the
        // pending count.
        EXPECT_EQ(state.Options.NewNumberOfPlayers, c.from);
    }
}

TEST_F(InfoWindowTest, ThePlayerCountBarMarksTheFocusOnAnyColours)
{
    // Three main colours: the default, a near-white and black. The text colour is made to contrast
    // with each, and the ring must show against every one.
    for (const Color main : {DefaultMainColor, Color{0xF0F0F0}, Color{0x000000}}) {
        SCOPED_TRACE(main);
        state.Options.MainColor = main;
        state.Options.TextFGColor = main == 0xF0F0F0 ? 0x000000 : 0xFFFFFF;
        Open(ShowOptions, [&](InfoWindow& window) {
            Activate(window);
            auto* bar = Child<QScrollBar>(window, "HScroll1");
            // The unfocused image is taken first, so each ring pixel can be shown to appear only
            // with the focus.
            const QImage unfocused = bar->grab().toImage();
            bar->setFocus(Qt::TabFocusReason);
            const QImage focused = bar->grab().toImage();
            const int w = focused.width();
            const int h = focused.height();
            // Both lines of the ring at the middle of each edge, inside the
            // bar's edge line: dark outside, light inside, neither of them
            // there without the focus.
            const QColor dark(0, 0, 0);
            const QColor light(255, 255, 255);
            for (const auto& [at, mark] :
                 {std::pair{QPoint(1, h / 2), dark}, std::pair{QPoint(2, h / 2), light},
                  std::pair{QPoint(w - 2, h / 2), dark}, std::pair{QPoint(w - 3, h / 2), light},
                  std::pair{QPoint(w / 2, 1), dark}, std::pair{QPoint(w / 2, 2), light},
                  std::pair{QPoint(w / 2, h - 2), dark}, std::pair{QPoint(w / 2, h - 3), light}}) {
                EXPECT_EQ(focused.pixelColor(at), mark) << at.x() << "," << at.y();
                EXPECT_NE(unfocused.pixelColor(at), mark) << at.x() << "," << at.y();
            }
            // The bar's own face, which the settings do not colour, lies
            // inside the ring, and one of the ring's lines stands out from it.
            const QColor face = focused.pixelColor(w / 2, h / 2);
            const auto difference = [&face](const QColor& mark) {
                return std::abs(face.red() - mark.red()) + std::abs(face.green() - mark.green()) +
                       std::abs(face.blue() - mark.blue());
            };
            // At least one ring colour must differ from the bar's face by more than 150 in summed
            // channel differences. For a face of (240, 240, 240), dark differs by 720.
            EXPECT_GT(std::max(difference(dark), difference(light)), 150);
            window.close();
        });
    }
}

// A row for the Enter test: the view, the control given the focus, and whether Return should close
// the window, restore the defaults or ask a question.
struct EnterCase {
    std::int32_t mode;
    const char* focus;
    bool closes;
    bool restoresDefaults;
    bool asks;
};

TEST_F(InfoWindowTest, EnterPressesTheFocusedButtonOnly)
{
    const EnterCase cases[] = {
        {ShowRules, "cmdClose", true, false, false},
        {ShowOptions, "cmdClose", true, false, false},
        {ShowOptions, "cmdDefaults", false, true, false},
        {ShowHighScores, "cmdClearScores", false, false, true},
        {ShowOptions, "optHoldButtons", false, false, false},
        {ShowOptions, "HScroll1", false, false, false},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " in view " + std::to_string(c.mode));
        // The options file is removed first, so its existence afterwards reflects only this round.
        QFile::remove(File(OptionsFileName));
        state.Options.NewNumberOfPlayers = 2;
        state.Options.NewMainColor = 0x010101;
        int asked = 0;
        state.Dialogs.AskYesNo = [&](const QString&) {
            ++asked;
            return false;
        };
        Open(c.mode, [&](InfoWindow& window) {
            Activate(window);
            Child(window, QLatin1String(c.focus))->setFocus(Qt::TabFocusReason);
            // Return goes first, then the keypad's Enter if the window is still open, so both keys
            // are tested on the same focused control.
            Press(Qt::Key_Return);
            EXPECT_EQ(window.isVisible(), !c.closes);
            if (window.isVisible())
                Press(Qt::Key_Enter, Qt::KeypadModifier);
            if (c.mode == ShowOptions) {
                // Only a Defaults press changes the count, from 2 to 4. The option and the bar
                // ignore Enter.
                EXPECT_EQ(Child<QScrollBar>(window, "HScroll1")->value(),
                          c.restoresDefaults ? 4 : 2);
            }
            window.close();
        });
        EXPECT_EQ(state.Options.NewMainColor, c.restoresDefaults ? DefaultMainColor : 0x010101);
        // Close saves the options view's settings; nothing else here writes them.
        EXPECT_EQ(QFile::exists(File(OptionsFileName)), c.closes && c.mode == ShowOptions);
        // Return and then the keypad's Enter, each answered once.
        EXPECT_EQ(asked, c.asks ? 2 : 0);
    }
}

TEST_F(InfoWindowTest, EachOpeningMakesAModalWindowOnItsOwnerAndDestroysItAfterwards)
{
    // The owner is a plain widget that each window must be parented to.
    QWidget owner;
    QList<QPointer<InfoWindow>> opened;
    // Each run checks the window's parent, its modality and its object name, which is "Rules"
    // whatever view is shown.
    state.Dialogs.RunModal = [&](QDialog& dialog) {
        opened << qobject_cast<InfoWindow*>(&dialog);
        EXPECT_EQ(dialog.parentWidget(), &owner);
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.objectName(), "Rules");
    };
    OpenInfoWindow(state, &owner);
    OpenInfoWindow(state, &owner);
    ASSERT_EQ(opened.size(), 2);
    // Both guarded pointers are null, so each window is destroyed before OpenInfoWindow returns,
    // not left for a later event loop.
    EXPECT_TRUE(opened[0].isNull());
    EXPECT_TRUE(opened[1].isNull());
    // No InfoWindow is left under the owner after two openings.
    EXPECT_EQ(owner.findChild<InfoWindow*>(), nullptr);
}

}  // namespace
}  // namespace quintok
