// The score table window, driven through its menus and buttons on the offscreen
// platform; every modal window it opens is played by the test.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

#include "tests/storage/game_steps.h"
#include "tests/storage/storagetest.h"
#include "tests/support/game_setup.h"
#include "tests/support/scripted_random.h"
#include "storage/gameinprogress.h"
#include "ui/categorybox.h"
#include "ui/frmmain.h"
#include "ui/experttables.h"
#include "ui/frmroller.h"
#include "ui/historyservice.h"
#include "ui/look.h"

// Readable geometry in failure messages.
void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
// Like the QRect overload above it, this lets gtest print sizes as width x height when an
// EXPECT_EQ on a QSize fails, such as the client-area and grab checks.
void PrintTo(const QSize& s, std::ostream* os) { *os << "QSize(" << s.width() << " x " << s.height() << ")"; }

namespace quintok {
namespace {

using testing::ScriptedRandom;

// One AskText call as the score table made it, kept in namePrompts in call order so a test can
// check the prompt, the title and the default text.
struct NamePrompt {
    QString Prompt;
    QString Title;
    QString DefaultText;
};

// What a test sees of a modal window that the score table opened.
struct Opened {
    QString Name;        // the window's objectName
    QString Caption;     // its title while it was open
    // A copy of state->InfoMode taken when the window was run, so a test still sees the view it
    // opened in after InfoMode has changed again.
    std::int32_t InfoMode;
};

// Controls that exist once per player or per die are named with their index in brackets:
// Indexed("lblOnes", 0) gives "lblOnes(0)", and Indexed("chkHold", 4) gives "chkHold(4)".
QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A settings file as the options view writes it.
void WriteSettings(const QString& folder, int players, Color main, Color text,
                   bool collective = true)
{
    // Folder() already ends in '/', so the file name is simply appended to it.
    QFile file(folder + QStringLiteral("System.txt"));
    // An ASSERT in a void helper only leaves this helper; the test goes on, with the fatal failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QString::arg fills the lowest-numbered marker first, so the four arg calls fill %1 to %4 in
    // that order although %4 comes first in the text. The colours are written as plain numbers,
    // the flag as #TRUE# or #FALSE#, and each line ends in CRLF.
    file.write(QStringLiteral("\"RollCollectively\",%4\r\n"
                              "\"NumberOfPlayers\",%1\r\n"
                              "\"MainColor\",%2\r\n"
                              "\"DiceColor\",4210688\r\n"
                              "\"TextFGColor\",%3\r\n")
                   .arg(players)
                   .arg(main)
                   .arg(text)
                   .arg(collective ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"))
                   .toLatin1());
}

// Each test gets its own temporary folder, a scripted random source and prompts that record what
// they are asked instead of opening boxes. A test calls Open before it touches any control,
// because every lookup goes through window.
class ScoreTable : public ::testing::Test {
protected:
    QString Folder() const { return folder.path() + QLatin1Char('/'); }

    // Starts the score table on a folder holding settings for this many players.
    FrmMain& Open(int players, Color main = DefaultMainColor, Color text = DefaultTextFGColor,
                  bool collective = true)
    {
        // The settings are written before ProgramState is built, so that the new state reads them
        // when the window opens.
        WriteSettings(Folder(), players, main, text, collective);
        // The old window is destroyed before state is replaced: it was built on a reference to the
        // old state. Open is called more than once in some tests, and Restart calls it again on
        // the same folder.
        window.reset();
        state = std::make_unique<ProgramState>(Folder(), random, TestPrompts());
        window = std::make_unique<FrmMain>(*state);
        window->show();
        // This throws instead of using ASSERT because Open returns a reference; gtest reports the
        // exception as a failure of the test.
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("the score table was never shown");
        return *window;
    }

    // Each callback captures this, so the answers it gives can be changed by a test between turns
    // and whatever it records lands in this fixture's fields.
    Prompts TestPrompts()
    {
        Prompts prompts;
        prompts.AskText = [this](const QString& prompt, const QString& title,
                                 const QString& defaultText) {
            namePrompts.push_back({prompt, title, defaultText});
            // An empty nameAnswer stands for a cancelled name box; the default answer is "Ann".
            return nameAnswer;
        };
        // Only the roller asks, before its close box costs the turn.
        prompts.AskYesNo = [this](const QString& question) {
            EXPECT_EQ(question, EndTurnQuestion);
            ++endTurnQuestions;
            // The answer is always yes, so closing the roller after a roll ends the turn;
            // endTurnQuestions counts how often it was asked.
            return true;
        };
        // Only the start asks, when a game was left unfinished.
        prompts.AskYesNoDefaultYes = [this](const QString& question) {
            continueQuestions.push_back(question);
            // continueAnswer is true unless a test sets it, so a kept game is resumed by default.
            return continueAnswer;
        };
        prompts.ShowMessage = [this](const QString& message) { messages.push_back(message); };
        // No test here expects a colour picker: any call fails the test and answers as a cancelled
        // pick would.
        prompts.PickColor = [](Color) -> std::optional<Color> {
            ADD_FAILURE() << "a colour picker opened";
            return std::nullopt;
        };
        // Every modal window the score table runs comes here in place of exec, in the same call,
        // so it is played and closed before the score table goes on.
        prompts.RunModal = [this](QDialog& dialog) { RunModal(dialog); };
        return prompts;
    }

    // Stands in for QDialog::exec: shows the window, lets the test play it,
    // and makes sure it is closed again before the score table goes on.
    void RunModal(QDialog& dialog)
    {
        // Recorded before the window is shown, so the caption and InfoMode are as they were when
        // the window was asked for.
        opened.push_back({dialog.objectName(), dialog.windowTitle(), state->InfoMode});
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            ADD_FAILURE() << "a modal window was never shown";
            return;
        }
        // Only the dice roller is played, and only while a test has set playTurn; any other modal,
        // such as the information window the menus open, is closed at once.
        if (dialog.objectName() == QStringLiteral("frmRoller") && playTurn) {
            playTurn(dialog);
        } else {
            dialog.close();
        }
        // A roller script that forgets to close the window fails the test here; closing it keeps
        // later steps from running with a window still open.
        if (dialog.isVisible()) {
            ADD_FAILURE() << dialog.objectName().toStdString() << " was left open";
            dialog.close();
        }
    }

    template <typename T>
    T& Find(QObject& parent, const QString& name)
    {
        // findChild searches the whole tree below parent, so controls inside frames are found by
        // name alone.
        T* control = parent.findChild<T*>(name);
        // As in Open, an exception rather than an ASSERT, because a reference is returned.
        if (control == nullptr)
            throw std::runtime_error("no control " + name.toStdString());
        return *control;
    }
    // The same lookup, below the score table window.
    template <typename T>
    T& Find(const QString& name) { return Find<T>(*window, name); }
    QLabel& Label(const char* name, int k) { return Find<QLabel>(Indexed(name, k)); }
    QString Text(const char* name, int k) { return Label(name, k).text(); }
    QAbstractButton& RollButton(int k) { return Find<QAbstractButton>(Indexed("cmdRoller", k)); }
    QAction& Action(const char* name) { return Find<QAction>(QLatin1String(name)); }

    // Controls of the dice roller, as the player uses them.
    void Click(QDialog& roller, const QString& name)
    {
        // A real mouse click, which QTest places at the centre of the button by default.
        QTest::mouseClick(&Find<QAbstractButton>(roller, name), Qt::LeftButton);
    }
    void Roll(QDialog& roller) { Click(roller, QStringLiteral("cmdRollDice")); }
    // A turn lost: a roll, then the close box.
    void RollAndClose(QDialog& roller)
    {
        // The five faces are queued before the roll, so the dice are known; the close box then
        // asks the end-of-turn question, which TestPrompts answers with yes.
        random.QueueFaces({1, 1, 2, 2, 3});
        Roll(roller);
        roller.close();
    }
    void Hold(QDialog& roller, int i)
    {
        auto& box = Find<QCheckBox>(roller, Indexed("chkHold", i));
        // The click lands 6 pixels from the left at mid-height, where the check indicator is
        // drawn, instead of at the default centre of the box.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2));
    }
    void Pick(QDialog& roller, const QString& category)
    {
        auto& combo = Find<QComboBox>(roller, QStringLiteral("Combo1"));
        // findText gives -1 when no item matches, which fails the ASSERT below.
        const int index = combo.findText(category, Qt::MatchExactly);
        // A failed ASSERT here only leaves Pick; the following Submit still runs, with the failure
        // recorded.
        ASSERT_GE(index, 0) << category.toStdString() << " is not offered";
        // The item is chosen by index, without opening the popup.
        combo.setCurrentIndex(index);
    }
    void Type(QDialog& roller, const QString& text)
    {
        auto& combo = Find<QComboBox>(roller, QStringLiteral("Combo1"));
        // The combo box is editable: its line edit is emptied and the text typed key by key, as a
        // player would type a name that may not be in the list, such as "chances".
        combo.lineEdit()->clear();
        QTest::keyClicks(combo.lineEdit(), text);
    }
    // Command4 is the button that scores the dice in the chosen category.
    void Submit(QDialog& roller) { Click(roller, QStringLiteral("Command4")); }

    // One turn of player k: a click on the roll button, then turn(roller).
    void PlayTurn(int k, std::function<void(QDialog&)> turn)
    {
        // The click opens the roller through RunModal within mouseClick, so turn has run by the
        // time mouseClick returns.
        playTurn = std::move(turn);
        QTest::mouseClick(&RollButton(k), Qt::LeftButton);
        // Cleared again, so a roller opened later, for example at a restart, is closed unplayed
        // unless the test sets playTurn itself.
        playTurn = nullptr;
    }

    // Every text of column k from the thirteen cells down to the turns left.
    QStringList Column(int k)
    {
        // The order fixes the indices tests use: 0 to 5 for ONES to SIXES, 6 for the upper sum, 7
        // to 13 for the lower cells ending with CHANCE at 13, 14 for the lower sum, 15 for the
        // total and 16 for the turns left.
        QStringList texts;
        for (const char* name : {"lblOnes", "lblTwos", "lblThrees", "lblFours", "lblFives",
                                 "lblSixes", "lblUpper", "lblSmallStraight", "lblLargeStraight",
                                 "lblFullHouse", "lblThreeOfAKind", "lblFourOfAKind",
                                 "lblQuintok", "lblChance", "lblLower", "lblTotal", "lblTurns"})
            texts << Text(name, k);
        return texts;
    }
    static QStringList FreshColumn()
    {
        // A column before any turn: the thirteen score cells empty, the upper, lower and total
        // sums at 0, and 13 turns left.
        return {"", "", "", "", "", "", "0", "", "", "", "", "", "", "", "0", "0", "13"};
    }

    // Removed with the fixture, together with every file the score table wrote into it.
    QTemporaryDir folder;
    // Hands out the queued faces in order; Pending() tells how many were never drawn.
    ScriptedRandom random;
    std::unique_ptr<ProgramState> state;
    // Declared after state, so it is destroyed first: the window holds a reference into state.
    std::unique_ptr<FrmMain> window;

    // Set only while a test plays a roller; RunModal calls it with the roller dialog.
    std::function<void(QDialog&)> playTurn;
    QString nameAnswer = QStringLiteral("Ann");
    std::vector<NamePrompt> namePrompts;
    std::vector<QString> messages;
    // How often the roller's close box asked whether to end the turn.
    int endTurnQuestions = 0;
    // Every modal window run, in order, with its name, caption and InfoMode.
    std::vector<Opened> opened;
    // The questions asked at a start that found a game left unfinished.
    std::vector<QString> continueQuestions;
    bool continueAnswer = true;
};

// ----- layout and look -----

// One row of the layout table: widths and lefts in twips for N players.
struct LayoutCase {
    // Each row follows the same arithmetic: ShapeWidth grows by 600 per player, UpperWidth is
    // ShapeWidth + 120, LowerLeft is UpperWidth + 120, LowerWidth equals ShapeWidth, ButtonsLeft
    // equals LowerLeft and OuterWidth is 1200 per player plus 3024.
    int Players;
    int ShapeWidth;
    int UpperWidth;  // fraUpper and fraTotal
    int LowerLeft;
    int LowerWidth;
    int ButtonsLeft;
    // 960 per player for one to three players; for four it is 3732, not 3840.
    int ButtonsWidth;
    int OuterWidth;
};

// Names the row by its player count in failure messages.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.Players << " players"; }

// The same fixture, run once for each row of the layout table.
class ScoreTableLayout : public ScoreTable, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ScoreTableLayout, SizesFramesOutlinesAndClientAreaForThePlayerCount)
{
    const LayoutCase& c = GetParam();
    FrmMain& table = Open(c.Players);

    // geometry() is relative to the control's parent, so these rectangles are positions inside the
    // frames, built from twips by TwipsRect.
    EXPECT_EQ(Find<QWidget>("Shape1").geometry(), TwipsRect(0, 60, c.ShapeWidth, 3492));
    EXPECT_EQ(Find<QWidget>("Shape2").geometry(), TwipsRect(0, 60, c.ShapeWidth, 4332));
    EXPECT_EQ(Find<QWidget>("Shape3").geometry(), TwipsRect(0, 0, c.ShapeWidth, 2052));
    EXPECT_EQ(Find<QWidget>("fraUpper").geometry(), TwipsRect(0, 0, c.UpperWidth, 3612));
    EXPECT_EQ(Find<QWidget>("fraTotal").geometry(), TwipsRect(0, 3720, c.UpperWidth, 2052));
    EXPECT_EQ(Find<QWidget>("fraLower").geometry(), TwipsRect(c.LowerLeft, 0, c.LowerWidth, 4452));
    EXPECT_EQ(Find<QWidget>("fraRollButtons").geometry(),
              TwipsRect(c.ButtonsLeft, 4560, c.ButtonsWidth, 1212));

    // The desktop's frame takes 120 twips of the outer width; the client
    // area below the menu bar is 5835 twips high.
    QWidget* client = table.centralWidget();
    ASSERT_NE(client, nullptr);
    // For two players: the outer width is 5424 twips, so the client area must be
    // TwipsToPixels(5304) wide and TwipsToPixels(5835) high.
    EXPECT_EQ(client->size(), QSize(TwipsToPixels(c.OuterWidth - 120), TwipsToPixels(5835)));
    // QRect::bottom() is inclusive (top + height - 1), so the client area starts on the row just
    // below the menu bar.
    EXPECT_EQ(client->y(), table.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Quintok! Score Table -- Orlethane"));
    EXPECT_FALSE(table.windowIcon().isNull());
}

TEST_P(ScoreTableLayout, ShowsTheColumnsAndRollButtonsOfTheActivePlayersOnly)
{
    const int players = GetParam().Players;
    FrmMain& table = Open(players);

    // Every column up to MaxPlayers is checked, not only the active ones: the unused ones must
    // exist and stay hidden.
    for (int k = 0; k < MaxPlayers; ++k) {
        SCOPED_TRACE(k);
        for (const char* name :
             {"lblPlayerUpper", "lblPlayerLower", "lblOnes", "lblTwos", "lblThrees", "lblFours",
              "lblFives", "lblSixes", "lblThreeOfAKind", "lblFourOfAKind", "lblFullHouse",
              "lblSmallStraight", "lblLargeStraight", "lblQuintok", "lblChance", "lblTurns",
              "lblUpper", "lblLower", "lblTotal", "cmdRoller"}) {
            // isVisibleTo(&table) tells whether the control would be shown whenever the table is,
            // independent of the window's own state.
            EXPECT_EQ(Find<QWidget>(Indexed(name, k)).isVisibleTo(&table), k < players) << name;
        }
        // The per-player total caption stays hidden even in the active columns.
        EXPECT_FALSE(Label("lblPlayerTotal", k).isVisibleTo(&table));
        // Captions are set in every column, hidden or shown, numbered from 1.
        EXPECT_EQ(RollButton(k).text(), QStringLiteral("Player %1 Roll").arg(k + 1));
        EXPECT_EQ(Text("lblPlayerUpper", k), QStringLiteral("Player %1").arg(k + 1));
        if (k < players) {
            // Only the active columns are read back; a hidden column's texts are not checked.
            EXPECT_EQ(Column(k), FreshColumn());
        }
    }
}

// Worked example for three players: ShapeWidth 1812 + 2 * 600 = 3012, UpperWidth 3012 + 120 =
// 3132, LowerLeft 3132 + 120 = 3252, ButtonsWidth 3 * 960 = 2880, OuterWidth 3 * 1200 + 3024 =
// 6624.
INSTANTIATE_TEST_SUITE_P(PlayerCounts, ScoreTableLayout,
                         ::testing::Values(LayoutCase{1, 1812, 1932, 2052, 1812, 2052, 960, 4224},
                                           LayoutCase{2, 2412, 2532, 2652, 2412, 2652, 1920, 5424},
                                           LayoutCase{3, 3012, 3132, 3252, 3012, 3252, 2880, 6624},
                                           LayoutCase{4, 3612, 3732, 3852, 3612, 3852, 3732, 7824}),
                         [](const auto& info) {
                             return std::to_string(info.param.Players) + "Players";
                         });

TEST_F(ScoreTable, PaintsLabelsFramesAndOutlinesInTheSettingsColoursAndLeavesButtonsStandard)
{
    // Colours are 0x00BBGGRR: red in the lowest byte.
    const QColor main(0x56, 0x34, 0x12);
    const QColor text(0x40, 0xE0, 0xA0);
    FrmMain& table = Open(2, 0x123456, 0xA0E040);
    QWidget* client = table.centralWidget();

    int labels = 0;
    for (QLabel* label : client->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        // Without autoFillBackground a label would not paint its Window colour, and the client's
        // background would show through instead.
        EXPECT_TRUE(label->autoFillBackground());
        EXPECT_EQ(label->palette().color(QPalette::Window), main);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), text);
        ++labels;
    }
    // Keeps the loop above from passing on an empty list.
    EXPECT_GT(labels, 0);
    for (const char* frame : {"fraUpper", "fraTotal", "fraLower", "fraRollButtons"})
        EXPECT_EQ(Find<QWidget>(QLatin1String(frame)).palette().color(QPalette::Window), main);
    for (const char* shape : {"Shape1", "Shape2", "Shape3"})
        EXPECT_EQ(Find<OutlineShape>(QLatin1String(shape)).BorderColor(), text);
    EXPECT_EQ(client->palette().color(QPalette::Window), main);
    // The roll buttons must keep the application's own palette, unlike the labels and frames.
    for (int k = 0; k < MaxPlayers; ++k) {
        const QPalette palette = RollButton(k).palette();
        EXPECT_EQ(palette.color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        EXPECT_EQ(palette.color(QPalette::ButtonText),
                  QApplication::palette().color(QPalette::ButtonText));
        EXPECT_EQ(palette.color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    }

    // And on the screen: the outline's edge, a caption's background, the
    // client area between the tables.
    const QImage shot = client->grab().toImage();
    // Shape1's geometry is relative to fraUpper, so it is moved by the frame's position to reach
    // the client area's coordinates, where the grab is taken.
    const QRect shape1 = Find<QWidget>("Shape1").geometry().translated(
        Find<QWidget>("fraUpper").pos());
    // Twenty pixels in along the top, left and right edges, the pixel lies on the outline.
    EXPECT_EQ(shot.pixelColor(shape1.left() + 20, shape1.top()), text);
    EXPECT_EQ(shot.pixelColor(shape1.left(), shape1.top() + 20), text);
    EXPECT_EQ(shot.pixelColor(shape1.right(), shape1.bottom() - 20), text);
    // Three pixels in from the corner is past the outline, where the shape paints nothing of its
    // own.
    EXPECT_EQ(shot.pixelColor(shape1.left() + 3, shape1.top() + 3), main);  // transparent inside
    const QLabel& ones = Find<QLabel>("Label1");
    // The label's own bottom-right pixel, which its background fills.
    EXPECT_EQ(shot.pixelColor(ones.mapTo(client, QPoint(ones.width() - 1, ones.height() - 1))), main);
    const QRect lower = Find<QWidget>("fraLower").geometry();
    // Four pixels left of fraLower lies in the 120-twip gap between the frames, where only the
    // client area's background shows.
    EXPECT_EQ(shot.pixelColor(lower.left() - 4, 200), main);
}

TEST_F(ScoreTable, EveryCaptionFitsItsLabelWithoutClipping)
{
    FrmMain& table = Open(4);
    QWidget* client = table.centralWidget();

    // The glyphs' lowest row when a caption is drawn like its label but with
    // room below: it must lie inside the label's real height.
    const auto inkBottom = [](const QLabel& label) {
        // A plain copy of the label, drawn black on white with three times the height, so glyphs
        // that the real label would cut off are drawn whole.
        QLabel twin;
        twin.setFont(label.font());
        twin.setTextFormat(Qt::PlainText);
        twin.setAlignment(label.alignment());
        twin.setWordWrap(label.wordWrap());
        twin.setText(label.text());
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        twin.setPalette(palette);
        twin.setAutoFillBackground(true);
        twin.resize(label.width(), label.height() * 3);
        // Scanned from the bottom row up, the first row holding any pixel that is not white is the
        // lowest row of ink.
        const QImage image = twin.grab().toImage();
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    return y;
        // -1 when the copy drew nothing at all, which the EXPECT_GE below reports.
        return -1;
    };

    int captions = 0;
    for (QLabel* label : client->findChildren<QLabel*>()) {
        // Empty labels are score cells and sums of the fresh columns; only captions with text are
        // measured.
        if (label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics metrics(label->font());
        // The text is laid out in the label's width with a height of 1000 that never limits it, so
        // the rectangle gives the width and height it needs.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                   Qt::TextWordWrap | label->alignment(),
                                                   label->text());
        EXPECT_LE(wrapped.width(), label->width()) << label->text().toStdString();
        // Two lines of text plus two pixels of slack.
        EXPECT_LE(wrapped.height(), 2 * metrics.lineSpacing() + 2) << "more than two lines";
        const int bottom = inkBottom(*label);
        EXPECT_GE(bottom, 0) << "nothing drawn";
        EXPECT_LT(bottom, label->height()) << label->text().toStdString();
        ++captions;
    }
    // Guards that the loop saw the captions at all: at least 19 plus 3 for each of the MaxPlayers
    // columns.
    EXPECT_GE(captions, 19 + 3 * MaxPlayers);

    const QFont italic = Find<QLabel>("lblUpperSection").font();
    EXPECT_TRUE(italic.italic());
    // A fractional point size; EXPECT_DOUBLE_EQ compares it within a few units in the last place.
    EXPECT_DOUBLE_EQ(italic.pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(Find<QLabel>("Label13").font().pointSizeF(), 8.25);
    EXPECT_FALSE(Find<QLabel>("Label13").font().italic());

    // The roll buttons' captions wrap within the button, below the picture.
    for (int k = 0; k < MaxPlayers; ++k) {
        auto& button = RollButton(k);
        QStyleOptionButton option;
        option.initFrom(&button);
        // The style's content rectangle of the button, which is what its text and picture must
        // share.
        const QRect contents =
            button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        // The caption is laid out wrapped, centred and pressed to the bottom of that rectangle, as
        // the button should draw it.
        const QRect caption = button.fontMetrics().boundingRect(
            contents, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignBottom, button.text());
        EXPECT_TRUE(contents.contains(caption)) << k;
        // The caption's top must lie at least half the content width below the top, leaving that
        // band for the picture.
        EXPECT_GE(caption.top() - contents.top(), contents.width() / 2) << "room for the picture";
    }
}

TEST_F(ScoreTable, ALongScoreWidensItsCellAboutItsCentreAndANewGameShrinksItBack)
{
    FrmMain& table = Open(4);
    // The designed rectangles, before any score has been shown in them.
    const QRect design = Label("lblQuintok", 1).geometry();
    const QRect designTotal = Label("lblTotal", 1).geometry();

    // Forty-odd extra five-of-a-kinds later.
    test::ChangeCard(state->Game, 1, [](PlayerCard& card) { card.Quintok = "4250"; });
    // The card was changed directly, so the column shows the new score only once UpdateMainForm
    // refreshes player 1's cells.
    table.UpdateMainForm(1);
    for (const auto& [name, before] : {std::pair{"lblQuintok", design}, {"lblTotal", designTotal}}) {
        SCOPED_TRACE(name);
        const QLabel& cell = Label(name, 1);
        EXPECT_EQ(cell.text(), QStringLiteral("4250"));
        // The cell is at least as wide as the four digits need.
        EXPECT_GE(cell.width(), cell.fontMetrics().horizontalAdvance(cell.text()));
        EXPECT_LE(cell.width(), TwipsToPixels(600));  // stays clear of the next column
        // Widened by equal parts on both sides, the centre moves by at most a pixel of rounding.
        EXPECT_LE(std::abs(cell.geometry().center().x() - before.center().x()), 1);
        EXPECT_EQ(cell.geometry().top(), before.top());
    }

    // A new game empties the cells and must put them back to their designed size.
    table.InitializeGame();
    EXPECT_EQ(Label("lblQuintok", 1).geometry(), design);
    EXPECT_EQ(Label("lblTotal", 1).geometry(), designTotal);
}

TEST_F(ScoreTable, OnlyTheShownRollButtonsTakeTheFocusInPlayerOrder)
{
    struct FocusCase {
        int Players;
        std::vector<int> Order;
    };
    // With four players Tab goes 0, 1, 2, 3 and round to 0; with two it goes 0, 1 and back to 0,
    // skipping the hidden buttons.
    for (const FocusCase& c : {FocusCase{4, {0, 1, 2, 3, 0}}, FocusCase{2, {0, 1, 0}}}) {
        SCOPED_TRACE(c.Players);
        FrmMain& table = Open(c.Players);
        // Key clicks need the focus inside an active window.
        table.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table));

        RollButton(0).setFocus(Qt::TabFocusReason);
        std::vector<int> order;
        for (std::size_t step = 0; step < c.Order.size(); ++step) {
            // The first step only reads the focus set on button 0; each later step presses Tab
            // first.
            if (step > 0)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QString name = QApplication::focusWidget()->objectName();
            // "cmdRoller(" is ten characters long, so the character at index 10 is the digit; any
            // other focus widget is noted as -1 and fails the comparison.
            order.push_back(name.startsWith(QStringLiteral("cmdRoller(")) ? name.mid(10, 1).toInt()
                                                                          : -1);
        }
        EXPECT_EQ(order, c.Order);

        // Only buttons may take the focus; every other child of the client area must have NoFocus.
        for (QWidget* control : table.centralWidget()->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(control)) {
                EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
            }
        }
        for (int k = 0; k < MaxPlayers; ++k) {
            auto* button = qobject_cast<QPushButton*>(&RollButton(k));
            ASSERT_NE(button, nullptr);
            // The roll buttons are neither default nor auto-default buttons.
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
    }
}

// ----- menus -----

TEST_F(ScoreTable, MenusCarryTheirCaptionsAndAccessKeysWithoutShortcuts)
{
    FrmMain& table = Open(4);
    // Each menu is read as its entries' texts, a separator as "-", while every entry is checked
    // for no shortcut and for being enabled and visible.
    const auto entries = [](const QMenu& menu) {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
            EXPECT_TRUE(action->isEnabled() && action->isVisible());
        }
        return texts;
    };
    QStringList bar;
    for (const QAction* action : table.menuBar()->actions())
        bar << action->text();
    // The '&' marks each access key.
    EXPECT_EQ(bar, (QStringList{"&File", "&Help"}));
    EXPECT_EQ(entries(Find<QMenu>("mnuFile")),
              (QStringList{"&New Game", "&Players...", "-", "&High Scores", "&Options", "E&xit"}));
    EXPECT_EQ(entries(Find<QMenu>("mnuHelp")),
              (QStringList{"&Rules", "&Values", "&Game Review", "&Statistics", "-", "&About"}));
    // The separators have names of their own and can be found like any other action.
    EXPECT_TRUE(Action("mnuSeparator").isSeparator());
    EXPECT_TRUE(Action("mnuSeparator2").isSeparator());
}

TEST_F(ScoreTable, InformationEntriesOpenTheInformationWindowInTheirView)
{
    struct EntryCase {
        const char* Entry;
        std::int32_t Mode;
    };
    Open(4);
    // Each entry is checked on the same window, one after another.
    for (const EntryCase& c : {EntryCase{"mnuBestScores", ShowHighScores},
                               EntryCase{"mnuOptions", ShowOptions},
                               EntryCase{"mnuRules", ShowRules},
                               EntryCase{"mnuValues", ShowValues},
                               EntryCase{"mnuAbout", ShowCredits}}) {
        SCOPED_TRACE(c.Entry);
        // Cleared so only the window this entry opened is counted.
        opened.clear();
        // -1 is none of the views, so a value left over from the previous entry cannot pass.
        state->InfoMode = -1;
        // trigger() runs the slot at once; the information window goes through RunModal, where it
        // is closed straight away.
        Action(c.Entry).trigger();
        EXPECT_EQ(state->InfoMode, c.Mode);
        ASSERT_EQ(opened.size(), 1u);
        // All five entries open the same window, named "Rules", in different views.
        EXPECT_EQ(opened[0].Name, QStringLiteral("Rules"));
        EXPECT_EQ(opened[0].InfoMode, c.Mode);
    }
}

// The history as the score table uses it: games recorded into a real
// history in a test folder, the windows it would open noted instead.
class NotedHistory final : public HistoryWindows {
public:
    // A real HistoryService at the given path, so recorded games reach a database on disk.
    explicit NotedHistory(const QString& path) : service(path) {}
    void Record(const FinishedGame& game, const TableFor& tables, ProblemsTold told) override
    {
        events.push_back(QStringLiteral("record"));
        // Recording is passed through; only the windows are noted instead of opened.
        service.Record(game, tables, std::move(told));
    }
    void ShowReview(QWidget*, const std::optional<FinishedGame>& game, const TableFor&,
                    const HistoryLook& look, ProblemsTold) override
    {
        // events keeps the order of every call; reviewed and looks keep what each review would
        // have shown.
        events.push_back(QStringLiteral("review"));
        reviewed.push_back(game);
        looks.push_back(look);
    }
    void ShowStatistics(QWidget*, const HistoryLook&, ProblemsTold) override
    {
        events.push_back(QStringLiteral("statistics"));
    }

    // Public so a test can wait for it and read its path.
    HistoryService service;
    std::vector<QString> events;
    std::vector<std::optional<FinishedGame>> reviewed;
    std::vector<HistoryLook> looks;
};

TEST_F(ScoreTable, TheGameIsRecordedWhenItEndsAndItsReviewFollowsTheTopTen)
{
    Open(2, 0x112233, 0x445566);
    // The history database lives in the test folder and goes with it.
    NotedHistory history(Folder() + QStringLiteral("history/history.sqlite"));
    // The history and the expert tables are plain pointers in state; both objects live to the end
    // of this test.
    state->History = &history;
    // Player 1 has finished with 24 in CHANCE and player 2 has two turns left, so the game ends
    // with player 2's second turn.
    test::ChangeCard(state->Game, 0, [](PlayerCard& card) {
        card.TurnsLeft = 0;
        card.Chance = "24";
    });
    test::ChangeCard(state->Game, 1, [](PlayerCard& card) { card.TurnsLeft = 2; });
    // The second seat has a name; the first is called by its number.
    state->GameSeats.Seats[1].Name = QStringLiteral("Bo");
    // The expert's table from player 2's card on, at hand as the game ends.
    ExpertTables tables;
    expert::SolveOptions options;
    // The solution starts from player 2's card as it stands before either of the two turns below.
    options.Root = expert::PositionOf(state->Game.Card(1));
    tables.Provide(expert::Solve(expert::RollMode::Collective, options));
    state->Expert = &tables;

    // A turn that does not end the game records nothing.
    random.QueueFaces({6, 6, 6, 3, 3});
    // 6 6 6 3 3 in 3 OF A KIND leaves player 2 one turn, so nothing is recorded.
    PlayTurn(1, [&](QDialog& roller) {
        Roll(roller);
        Pick(roller, QStringLiteral("3 OF A KIND"));
        Submit(roller);
    });
    EXPECT_TRUE(history.events.empty());

    // 1 2 3 4 5 in LARGE STRAIGHT ends player 2's last turn and with it the game.
    random.QueueFaces({1, 2, 3, 4, 5});
    PlayTurn(1, [&](QDialog& roller) {
        Roll(roller);
        Pick(roller, QStringLiteral("LARGE STRAIGHT"));
        Submit(roller);
    });
    // The top ten first, then the game's record and its review.
    ASSERT_EQ(opened.size(), 3u);
    // opened holds the two rollers and then the top-ten view.
    EXPECT_EQ(opened[2].InfoMode, ShowHighScores);
    EXPECT_EQ(history.events, (std::vector<QString>{"record", "review"}));
    ASSERT_TRUE(history.reviewed.at(0));
    const FinishedGame reviewed = *history.reviewed[0];
    EXPECT_EQ(reviewed.Log, state->Game.Log());
    // The first seat has no name and is recorded empty; the second is "Bo".
    EXPECT_EQ(reviewed.Names, (std::vector<QString>{"", "Bo"}));
    // The review's colours are the settings' main colour 0x112233, turned into a QColor.
    EXPECT_EQ(history.looks.at(0).Main, ToQColor(0x112233));
    EXPECT_EQ(history.looks.at(0).Categories[static_cast<std::size_t>(Category::Chance)],
              QStringLiteral("CHANCE"));

    // Waits for the service's pending writes before the database is read through a separate
    // GameHistory.
    history.service.WaitForRecords();
    GameHistory recorded(history.service.Path());
    ASSERT_EQ(recorded.GameCount(), 1);
    const std::optional<RecordedGame> game = recorded.Game(*recorded.LastGame());
    ASSERT_TRUE(game);
    // Two turns, both player 2's: player 1's card was set directly and never played.
    ASSERT_EQ(game->Turns.size(), 2u);
    EXPECT_EQ(game->Turns[1].Log, state->Game.Log().Turns[1]);
    EXPECT_EQ(game->Turns[1].Log.Rolls.size(), 1u);
    // Every decision weighed: the first roll gives nothing away, and
    // LARGE STRAIGHT on 1 2 3 4 5 is the best there is.
    ASSERT_EQ(game->Turns[1].Rolls.size(), 1u);
    ASSERT_TRUE(game->Turns[1].Rolls[0].Best && game->Turns[1].Ending.Best);
    // The evaluation of the chosen action equals the best one, both for the roll and for the
    // category.
    EXPECT_DOUBLE_EQ(*game->Turns[1].Rolls[0].Best, *game->Turns[1].Rolls[0].Chosen);
    EXPECT_DOUBLE_EQ(*game->Turns[1].Ending.Best, *game->Turns[1].Ending.Chosen);
    EXPECT_EQ(game->Cards.at(1), state->Game.Card(1));
    EXPECT_EQ(game->Cards.at(0).Chance, "24");
    EXPECT_TRUE(game->RollCollectively);
    // The unnamed first seat is recorded under its number, "Player 1".
    EXPECT_EQ(game->Seats, (std::vector<SeatRecord>{{"Player 1", SeatKind::Person},
                                                    {"Bo", SeatKind::Person}}));

    // Help, Game Review shows the same game again; Statistics opens.
    Action("mnuGameReview").trigger();
    // With Game Review before it, the menu adds one more review of the same game and one
    // statistics window.
    Action("mnuStatistics").trigger();
    EXPECT_EQ(history.events,
              (std::vector<QString>{"record", "review", "review", "statistics"}));
    ASSERT_TRUE(history.reviewed.at(1));
    // The second review shows the same log as the first.
    EXPECT_EQ(history.reviewed[1]->Log, reviewed.Log);
}

TEST_F(ScoreTable, NewGameResetsTheActiveColumnsAndKeepsTheOthersHidden)
{
    FrmMain& table = Open(3);
    // Player 2 rolls five sixes and scores 30 in SIXES.
    random.QueueFaces({6, 6, 6, 6, 6});
    PlayTurn(1, [&](QDialog& roller) {
        Roll(roller);
        Pick(roller, QStringLiteral("SIXES"));
        Submit(roller);
    });
    ASSERT_EQ(Text("lblSixes", 1), QStringLiteral("30"));
    // After player 2's turn the focus has moved to player 3's button.
    ASSERT_EQ(table.focusWidget(), &RollButton(2));

    // The new game is started with player 2's sixes on the table.
    Action("mnuNewGame").trigger();

    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Column(k), FreshColumn()) << k;
    // The fourth column was hidden for three players and stays hidden.
    EXPECT_FALSE(Label("lblOnes", 3).isVisibleTo(&table));
    EXPECT_FALSE(RollButton(3).isVisibleTo(&table));
    // The card itself is reset, not only the labels.
    EXPECT_EQ(state->Game.Card(1).TurnsLeft, 13);
    // The new game gives the focus to the first player, whose turn it is.
    EXPECT_EQ(table.focusWidget(), &RollButton(0));
}

TEST_F(ScoreTable, ExitEndsTheProgramAtOnceAndSavesNothing)
{
    FrmMain& table = Open(4);
    // The files in the folder before Exit: the settings written by Open.
    const QStringList before = QDir(Folder()).entryList(QDir::Files);

    // Exit must leave the event loop; the guard ends a loop that never quits.
    QTimer::singleShot(0, &table, [this] { Action("mnuExit").trigger(); });
    // If Exit never quits the loop, the guard quits it with 7 after five seconds, so the test
    // fails instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    // exec returns 0 only when Exit ends the loop; the singleShot above runs Exit inside this
    // loop.
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_FALSE(table.isVisible());
    // Exit must neither add nor remove a file in the folder.
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), before);
}

// ----- turns -----

TEST_F(ScoreTable, AWholeTurnPlayedByClicksFillsOnlyThatPlayersColumn)
{
    Open(2);
    // The roller draws a face for every die, held or not: the held dice keep their 3s and the two
    // 4s queued for them are never seen, which gives 1 3 3 3 3.
    random.QueueFaces({2, 3, 3, 5, 6});  // first roll
    random.QueueFaces({1, 4, 4, 3, 3});  // second roll: dice 2 and 3 are held
    PlayTurn(1, [&](QDialog& roller) {
        Roll(roller);
        Hold(roller, 1);
        Hold(roller, 2);
        Roll(roller);
        Pick(roller, QStringLiteral("THREES"));
        Submit(roller);
    });

    // One modal window in all: the roller for player 2.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Name, QStringLiteral("frmRoller"));
    EXPECT_EQ(opened[0].Caption, QStringLiteral("Quintok! - Dice Roller for Player 2"));
    // All ten queued faces were drawn.
    EXPECT_EQ(random.Pending(), 0u);
    // Dice 1, 3, 3, 3, 3: twelve in THREES.
    QStringList expected = FreshColumn();
    // THREES is index 2, the upper sum 6, the total 15 and the turns left 16.
    expected[2] = "12";
    expected[6] = "12";
    expected[15] = "12";
    expected[16] = "12";
    EXPECT_EQ(Column(1), expected);
    EXPECT_EQ(Column(0), FreshColumn());
    // Not the last turn, so no name is asked for.
    EXPECT_TRUE(namePrompts.empty());
}

TEST_F(ScoreTable, ARefusedCategoryShowsItsMessageAndTheRollerStaysOpen)
{
    Open(1);
    random.QueueFaces({1, 2, 3, 4, 6});
    bool openAfterRefusal = false;
    PlayTurn(0, [&](QDialog& roller) {
        Roll(roller);
        // "chances" is not in the list, so submitting it must be refused.
        Type(roller, QStringLiteral("chances"));
        Submit(roller);
        // Read before the next entry, while the refusal has just been shown.
        openAfterRefusal = roller.isVisible();
        Type(roller, QStringLiteral("CHANCE"));
        Submit(roller);
    });

    // One message only: the second entry, CHANCE, is accepted.
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Please select a valid category.")});
    EXPECT_TRUE(openAfterRefusal);
    // 1 + 2 + 3 + 4 + 6 = 16 in CHANCE, which is also the total.
    EXPECT_EQ(Text("lblChance", 0), QStringLiteral("16"));
    EXPECT_EQ(Text("lblTotal", 0), QStringLiteral("16"));
    EXPECT_EQ(Text("lblTurns", 0), QStringLiteral("12"));
}

TEST_F(ScoreTable, ClosingTheRollerByItsCloseBoxCostsATurnAndScoresNothing)
{
    Open(1);
    // Five fives are rolled, but nothing is scored.
    random.QueueFaces({5, 5, 5, 5, 5});
    PlayTurn(0, [&](QDialog& roller) {
        Roll(roller);
        roller.close();
    });

    QStringList expected = FreshColumn();
    // Only the turns left change, from 13 to 12.
    expected[16] = "12";
    EXPECT_EQ(Column(0), expected);
    EXPECT_EQ(state->Game.Card(0).TurnsLeft, 12);
    // The close box asked once whether to end the turn.
    EXPECT_EQ(endTurnQuestions, 1);
}

// Whatever closes the roller once a die is rolled, and whatever reaches it
// once it is closed, the turn is charged exactly once and nothing is scored;
// closed before its first roll, the turn had not begun and costs nothing.
TEST_F(ScoreTable, EveryWayOfClosingTheRollerUnscoredCostsExactlyOneTurnOnceADieIsRolled)
{
    struct Case {
        const char* name;
        bool rollFirst;  // before it, the turn has not begun and costs nothing
        std::function<void(QDialog&)> close;
    };
    // The cases run one after another on the same game, so the turns they cost add up.
    const Case cases[] = {
        {"close box before rolling", false, [](QDialog& r) { r.close(); }},
        {"close box after rolling", true, [](QDialog& r) { r.close(); }},
        {"reject", true, [](QDialog& r) { r.reject(); }},
        {"reject, then close and accept", true,
         [](QDialog& r) {
             // After reject has ended the turn, the later close and accept must charge nothing
             // more and score nothing.
             r.reject();
             r.close();
             r.accept();
         }},
    };
    Open(1);
    // Starts at 13 and loses one for each case that rolls first: 13, 12, 11, 10.
    int turnsLeft = 13;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the cases that roll get faces queued, so no face is left over for the next case.
        if (c.rollFirst)
            random.QueueFaces({1, 2, 3, 4, 5});
        PlayTurn(0, [&](QDialog& roller) {
            if (c.rollFirst)
                Roll(roller);
            c.close(roller);
        });
        if (c.rollFirst)
            --turnsLeft;
        QStringList expected = FreshColumn();
        // The expected turns left after this case, the only cell that may change.
        expected[16] = QString::number(turnsLeft);
        EXPECT_EQ(Column(0), expected);
        EXPECT_EQ(state->Game.Card(0).TurnsLeft, turnsLeft);
    }
}

TEST_F(ScoreTable, AnExtraQuintokKeepsTheTurnAndAddsAHundred)
{
    Open(1);
    // The first five fours score 50 in QUINTOK and use one turn.
    random.QueueFaces({4, 4, 4, 4, 4});
    PlayTurn(0, [&](QDialog& roller) {
        Roll(roller);
        Pick(roller, QStringLiteral("QUINTOK"));
        Submit(roller);
    });
    ASSERT_EQ(Text("lblQuintok", 0), QStringLiteral("50"));
    ASSERT_EQ(Text("lblTurns", 0), QStringLiteral("12"));

    // Five twos picked in QUINTOK again, with the cell already holding 50.
    random.QueueFaces({2, 2, 2, 2, 2});
    PlayTurn(0, [&](QDialog& roller) {
        Roll(roller);
        Pick(roller, QStringLiteral("QUINTOK"));
        Submit(roller);
    });

    // 50 + 100 = 150, shown in the cell and in the lower and total sums.
    EXPECT_EQ(Text("lblQuintok", 0), QStringLiteral("150"));
    EXPECT_EQ(Text("lblLower", 0), QStringLiteral("150"));
    EXPECT_EQ(Text("lblTotal", 0), QStringLiteral("150"));
    // Still 12: the second five-of-a-kind used no turn.
    EXPECT_EQ(Text("lblTurns", 0), QStringLiteral("12"));
}

TEST_F(ScoreTable, TheLastTurnAsksForTheNameWritesTheTopTenAndShowsIt)
{
    Open(2);
    // One turn left with 3 in ONES and 18 in SIXES, so this turn ends player 1's card.
    test::ChangeCard(state->Game, 0, [](PlayerCard& card) {
        card.TurnsLeft = 1;
        card.Ones = "3";
        card.Sixes = "18";
    });
    random.QueueFaces({6, 6, 6, 5, 5});
    PlayTurn(0, [&](QDialog& roller) {
        Roll(roller);
        // Typed instead of picked; 6 + 6 + 6 + 5 + 5 = 28 in CHANCE.
        Type(roller, QStringLiteral("CHANCE"));
        Submit(roller);
    });

    // 3 + 18 + 28 in CHANCE.
    EXPECT_EQ(Text("lblTotal", 0), QStringLiteral("49"));
    EXPECT_EQ(Text("lblTurns", 0), QStringLiteral("0"));
    // Asked once, for player 1, who finished this turn.
    ASSERT_EQ(namePrompts.size(), 1u);
    EXPECT_EQ(namePrompts[0].Prompt,
              QStringLiteral("Congratulations!  Your score, Player 1, is high enough to score in "
                             "the Top 10.  Please enter your name.\r\n(15 Characters Maximum)"));
    EXPECT_EQ(namePrompts[0].Title, QStringLiteral("High Score"));
    EXPECT_EQ(namePrompts[0].DefaultText, QStringLiteral("-"));

    QFile file(Folder() + QStringLiteral("High Scores.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's lines end in CRLF, so splitting at '\n' leaves a '\r' at the end of each line.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Rank 1, score 49 and the name "Ann" padded with spaces to fifteen characters, in quotes.
    EXPECT_EQ(lines.value(0), QByteArray("1,49,\"Ann            \"\r"));
    // The next entry is a placeholder: score 0 and fifteen dashes.
    EXPECT_EQ(lines.value(1), QByteArray("2,0,\"---------------\"\r"));

    EXPECT_EQ(state->InfoMode, ShowHighScores);
    // The roller first, then the top-ten view.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].Name, QStringLiteral("Rules"));
    EXPECT_EQ(opened[1].InfoMode, ShowHighScores);
}

TEST_F(ScoreTable, ALastTurnEndedByTheCloseBoxStillReachesTheTopTen)
{
    Open(1);
    test::ChangeCard(state->Game, 0, [](PlayerCard& card) {
        card.TurnsLeft = 1;
        card.Chance = "20";
    });
    // An empty answer stands for the box being cancelled.
    nameAnswer = QString();  // the name box cancelled
    // The last turn is lost by the close box; the card keeps its 20 in CHANCE.
    PlayTurn(0, [&](QDialog& roller) { RollAndClose(roller); });

    EXPECT_EQ(Text("lblTurns", 0), QStringLiteral("0"));
    ASSERT_EQ(namePrompts.size(), 1u);
    EXPECT_EQ(state->HighScores.HighScores[0].Score, 20);
    // A cancelled name is saved as fifteen spaces.
    EXPECT_EQ(state->HighScores.HighScores[0].PlayerName, QString(15, QLatin1Char(' ')));
    EXPECT_TRUE(messages.empty()) << "a game of one has no ranking";
}

TEST_F(ScoreTable, TheLastOpenCardRanksThePlayersAfterItsTopTenAndNewGameStartsAfresh)
{
    Open(3);
    // When the ranking comes, the top ten must already have had its turn.
    std::vector<std::size_t> windowsBeforeMessage;
    // Replaced on the running state after Open, so each message also notes how many modal windows
    // had run before it.
    state->Dialogs.ShowMessage = [&](const QString& message) {
        messages.push_back(message);
        windowsBeforeMessage.push_back(opened.size());
    };
    // Player 1 is done with 24; players 2 and 3 each have one turn left, player 3 with 21 in
    // CHANCE.
    test::ChangeCard(state->Game, 0, [](PlayerCard& card) {
        card.TurnsLeft = 0;
        card.Chance = "24";
    });
    test::ChangeCard(state->Game, 1, [](PlayerCard& card) { card.TurnsLeft = 1; });
    test::ChangeCard(state->Game, 2, [](PlayerCard& card) {
        card.TurnsLeft = 1;
        card.Chance = "21";
    });

    // Player 3 finishes while player 2 still has a turn: no ranking yet.
    nameAnswer = QStringLiteral("Cy");
    // Player 3's turn is lost by the close box, so 21 stands; the name typed is "Cy".
    PlayTurn(2, [&](QDialog& roller) { RollAndClose(roller); });
    // Player 3 reached the top ten and was asked for a name.
    EXPECT_EQ(namePrompts.size(), 1u);
    EXPECT_TRUE(messages.empty());

    // Player 2's last turn ties player 1 at 24 and ends the game; the name
    // prompt is cancelled.
    nameAnswer = QString();
    // 6 6 6 3 3 in 3 OF A KIND scores 24, the same as player 1.
    random.QueueFaces({6, 6, 6, 3, 3});
    PlayTurn(1, [&](QDialog& roller) {
        Roll(roller);
        Pick(roller, QStringLiteral("3 OF A KIND"));
        Submit(roller);
    });
    ASSERT_EQ(Text("lblTotal", 1), QStringLiteral("24"));
    EXPECT_EQ(namePrompts.size(), 2u);
    // Roller, top ten, roller, top ten.
    ASSERT_EQ(opened.size(), 4u) << "two turns, each followed by the top ten";
    EXPECT_EQ(opened[3].InfoMode, ShowHighScores);
    // The players are named as they were typed at the name prompt.
    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral(
                            "1. Player 1 \u2014 24\n1. Player 2 \u2014 24\n3. Cy \u2014 21")}));
    // Equal totals share rank 1 and the next player is ranked 3rd; the players who typed no name,
    // player 1 never asked and player 2 cancelled, are named by their number. The ranking came
    // after all four windows.
    EXPECT_EQ(windowsBeforeMessage, std::vector<std::size_t>{4u});

    Action("mnuNewGame").trigger();
    // The ranking does not outlast the game: every column is fresh again.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Column(k), FreshColumn()) << k;
    random.QueueFaces({1, 1, 2, 2, 2});
    PlayTurn(0, [&](QDialog& roller) {
        Roll(roller);
        Pick(roller, QStringLiteral("TWOS"));
        Submit(roller);
    });
    // 1 1 2 2 2 gives three twos, 6 in TWOS.
    EXPECT_EQ(Text("lblTwos", 0), QStringLiteral("6"));
    // Still the one ranking message: the new game has not ended.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ScoreTable, AnEntryThatCannotBeSavedIsToldWithThePathAndTheReason)
{
    Open(1);
    // One turn left with 20 in CHANCE, so this turn ends the game and its entry must be saved.
    test::ChangeCard(state->Game, 0, [](PlayerCard& card) {
        card.TurnsLeft = 1;
        card.Chance = "20";
    });
    {
        // A disk that takes no more than a few bytes, for root too.
        const test::FileSizeLimit fullDisk(16);
        // The limit holds only in this block, while the turn is played and the files written.
        PlayTurn(0, [&](QDialog& roller) { RollAndClose(roller); });
    }
    ASSERT_EQ(namePrompts.size(), 1u);
    const QString path = Folder() + QStringLiteral("High Scores.txt");
    // The reason is the system's text for EFBIG, the error the size limit causes.
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    // The roll could not be kept in the game's file either, which is told first.
    EXPECT_EQ(messages,
              (std::vector<QString>{
                  "Quintok cannot keep the game in progress in \"" + Folder()
                      + "Game in progress.json\": " + reason
                      + ". You can play on, but should Quintok end before the game does, the "
                        "game cannot be continued.",
                  "Quintok could not save \"" + path + "\": " + reason
                      + ". Your earlier file is unchanged."}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved top ten still starts with the placeholder entry, not with this game's score.
    EXPECT_TRUE(file.readAll().startsWith("1,0,\"---------------\"\r\n"));
}

TEST_F(ScoreTable, AFifoInPlaceOfTheTopTenDoesNotHangTheStartAndIsToldOnce)
{
    const QString path = Folder() + QStringLiteral("High Scores.txt");
    // A named pipe where the top ten belongs: opening it for reading blocks until a writer opens
    // it, and no writer ever does.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Open(2);
    // The notice is only given once the window has been shown, which needs the event loop to run.
    QTest::qWait(50);  // the notice waits for the shown window
    EXPECT_EQ(messages, std::vector<QString>{"Quintok could not read \"" + path
                                             + "\": it is not a regular file. The game goes on "
                                               "with its default values and leaves the file as "
                                               "it is."});
    // The top ten falls back to its defaults, beginning with the placeholder name.
    EXPECT_EQ(state->HighScores.HighScores[0].PlayerName, QStringLiteral("---------------"));

    // The top-ten view says nothing more.
    messages.clear();
    // The menu entry is run from the event loop, and qWait gives that loop the time to run it.
    QTimer::singleShot(0, window.get(), [this] { Action("mnuBestScores").trigger(); });
    QTest::qWait(100);
    EXPECT_TRUE(messages.empty());
    // The pipe is left as it was, not replaced by a regular file.
    EXPECT_FALSE(QFileInfo(path).isFile());
}

struct NextFocusCase {
    const char* name;
    int players;
    // Turns left of cards 0 to players - 1 before the turn, set directly on the cards.
    std::vector<int> turnsLeft;  // of cards 0 to players - 1 before the turn
    int plays;                   // whose turn ends, by the close box
    int focus;                   // the roll button that has the focus afterwards
};
// Names the case in failure messages.
void PrintTo(const NextFocusCase& c, std::ostream* os) { *os << c.name; }

class ScoreTableNextFocus : public ScoreTable, public ::testing::WithParamInterface<NextFocusCase> {};

TEST_P(ScoreTableNextFocus, AfterATurnTheFocusGoesToTheNextPlayerWithTurnsLeft)
{
    const NextFocusCase& c = GetParam();
    FrmMain& table = Open(c.players);
    // Each card gets its turns left before the turn, so finished players can be set up without
    // playing them.
    for (std::size_t k = 0; k < c.turnsLeft.size(); ++k)
        test::ChangeCard(state->Game, static_cast<int>(k), [&](PlayerCard& card) {
            card.TurnsLeft = static_cast<std::int16_t>(c.turnsLeft[k]);
        });
    // The focus starts on player 1's button whoever plays.
    RollButton(0).setFocus(Qt::TabFocusReason);

    PlayTurn(c.plays, [this](QDialog& roller) { RollAndClose(roller); });

    ASSERT_EQ(opened.size(), 1u);
    // The player who played lost exactly one turn.
    EXPECT_EQ(state->Game.Card(c.plays).TurnsLeft, c.turnsLeft[c.plays] - 1);
    ASSERT_NE(table.focusWidget(), nullptr);
    EXPECT_EQ(table.focusWidget()->objectName(), Indexed("cmdRoller", c.focus));
}

// Worked example, PastFinishedPlayersRoundTheEnd: player 3 plays, player 1 has no turns left, so
// the focus passes round the end and over player 1 to player 2's button, index 1.
INSTANTIATE_TEST_SUITE_P(
    Turns, ScoreTableNextFocus,
    ::testing::Values(
        NextFocusCase{"ToTheNextColumn", 4, {13, 13, 13, 13}, 1, 2},
        NextFocusCase{"FromTheLastColumnToTheFirst", 4, {13, 13, 13, 13}, 3, 0},
        NextFocusCase{"PastFinishedPlayers", 4, {13, 0, 0, 13}, 0, 3},
        NextFocusCase{"PastFinishedPlayersRoundTheEnd", 3, {0, 13, 5}, 2, 1},
        NextFocusCase{"BackToTheOnlyPlayerWithTurns", 2, {13, 0}, 0, 0},
        NextFocusCase{"OnThePlayerAlone", 1, {13}, 0, 0},
        // The last turn of the game: the focus stays on the button just used.
        NextFocusCase{"NowhereWhenEveryCardIsFinished", 2, {0, 1}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreTable, EnterOrSpaceOnTheFocusedRollButtonPlaysTurnAfterTurn)
{
    FrmMain& table = Open(2);
    // The roller takes the activation while it is open, so the table is made active again before
    // each key.
    const auto activate = [&table] {
        table.activateWindow();
        return QTest::qWaitForWindowActive(&table);
    };
    ASSERT_TRUE(activate());
    // At the start the focus is on player 1's button.
    ASSERT_EQ(QApplication::focusWidget(), &RollButton(0));

    std::vector<QString> played;
    // Set for all three keys; each roller notes its title and ends the turn by roll and close box.
    playTurn = [this, &played](QDialog& roller) {
        played.push_back(roller.windowTitle());
        RollAndClose(roller);
    };
    for (const auto& [key, modifiers] :
         std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_Return, Qt::NoModifier},
             {Qt::Key_Space, Qt::NoModifier},
             {Qt::Key_Enter, Qt::KeypadModifier}}) {
        ASSERT_TRUE(activate());
        // With a null widget QTest delivers the key to the widget that has the focus, so the key
        // goes wherever the last turn left the focus.
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    }
    playTurn = nullptr;

    // The turns alternate, so the key always reached the button of the player whose turn it is.
    EXPECT_EQ(played, (std::vector<QString>{"Quintok! - Dice Roller for Player 1",
                                            "Quintok! - Dice Roller for Player 2",
                                            "Quintok! - Dice Roller for Player 1"}));
    // Player 1 played twice and player 2 once.
    EXPECT_EQ(Text("lblTurns", 0), QStringLiteral("11"));
    EXPECT_EQ(Text("lblTurns", 1), QStringLiteral("12"));
    // After player 1's second turn the focus is on player 2's button.
    EXPECT_EQ(table.focusWidget(), &RollButton(1));
}

// After a window of the menus has closed, the focus is back on the roll
// button of the player whose turn is next, so Space plays on.
TEST_F(ScoreTable, TheFocusComesBackToTheNextPlayersRollButtonAfterTheMenusWindows)
{
    FrmMain& table = Open(3);
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    // Player 1's turn moves the focus to player 2's button.
    PlayTurn(0, [this](QDialog& roller) { RollAndClose(roller); });
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    ASSERT_TRUE(RollButton(1).hasFocus());

    for (const char* entry : {"mnuOptions", "mnuRules", "mnuBestScores", "mnuAbout"}) {
        SCOPED_TRACE(entry);
        // Cleared first, so the focus that comes back must have been given back, not kept.
        RollButton(1).clearFocus();
        Action(entry).trigger();
        // The desktop gives the activation back to the table.
        table.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
        // The focus may come back only once events have run, so this waits for it instead of
        // checking once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &RollButton(1); }));
    }

    // The roller and one information window for each of the four entries.
    EXPECT_EQ(opened.size(), 5u);  // the roller and the four windows
}

TEST_F(ScoreTable, TheFocusMarkShowsOnTheNextPlayersButtonAfterAMouseTurn)
{
    FrmMain& table = Open(2);
    // The turn was started by a mouse click, not by a key.
    PlayTurn(0, [this](QDialog& roller) { RollAndClose(roller); });
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    ASSERT_TRUE(RollButton(1).hasFocus());

    // The mark is drawn whenever the button has the focus, not only after a
    // key moved it there: compare with the same button drawn without it.
    const QImage marked = RollButton(1).grab().toImage();
    // Moving the focus away draws the same button without the mark.
    RollButton(0).setFocus(Qt::OtherFocusReason);
    const QImage plain = RollButton(1).grab().toImage();
    EXPECT_NE(marked, plain);
}

TEST_F(ScoreTable, AFinishedPlayersRollButtonDoesNothing)
{
    Open(2);
    // Player 2 is finished with 30 in CHANCE, set directly on the card.
    test::ChangeCard(state->Game, 1, [](PlayerCard& card) {
        card.TurnsLeft = 0;
        card.Chance = "30";
    });
    const PlayerCard before = state->Game.Card(1);

    // The roll button is clicked; any roller that opened would fail the test.
    PlayTurn(1, [](QDialog&) { ADD_FAILURE() << "the roller opened"; });

    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(namePrompts.empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(state->Game.Card(1), before);
    // The card says no turns left, but the label still shows the 13 of the fresh column, so the
    // click did not refresh it.
    EXPECT_EQ(Text("lblTurns", 1), QStringLiteral("13")) << "the column is not refreshed either";
    // The finished player's button stays shown.
    EXPECT_TRUE(RollButton(1).isVisible());
}

// ----- the game in progress -----

class ScoreTableGameKept : public ScoreTable {
protected:
    // The file the score table keeps the game in progress in.
    QString GameFile() const { return Folder() + QStringLiteral("Game in progress.json"); }
    // The game as the file holds it.
    std::optional<SavedGame> Kept() const
    {
        QFile file(GameFile());
        // No file, or one that cannot be opened, gives nullopt; otherwise whatever ParseGameFile
        // makes of its bytes.
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return ParseGameFile(file.readAll());
    }
    // Starts the program again as it starts after a crash, with playTurn
    // playing the roller if it reopens.
    void Restart(int players, bool collective)
    {
        // The same folder, so the start finds the settings and the game file the last run left;
        // the old window and state are destroyed first, as Open does.
        Open(players, DefaultMainColor, DefaultTextFGColor, collective);
        // The roller reopens only once the table is shown, from the event loop, which qWait runs.
        QTest::qWait(50);  // the roller reopens once the table is shown
    }
    // In individual mode each die has its own roll button; one face is queued per click.
    void RollDie(QDialog& roller, int i, int face)
    {
        random.QueueFaces({face});
        Click(roller, Indexed("cmdRoll", i));
    }
};

class ScoreTableResume : public ScoreTableGameKept, public ::testing::WithParamInterface<bool> {};

TEST_P(ScoreTableResume, ContinuesTheGameAsItWasLeftWithTheSameDiceHoldsAndRollsLeft)
{
    // true rolls all unheld dice together, false rolls each die by its own button.
    const bool collective = GetParam();
    Open(2, DefaultMainColor, DefaultTextFGColor, collective);
    // Player 1 gets 6 6 6 2 3 in both modes and scores 18 in SIXES.
    PlayTurn(0, [&](QDialog& roller) {
        if (collective) {
            random.QueueFaces({6, 6, 6, 2, 3});
            Roll(roller);
        } else {
            for (int i = 0; i < 5; ++i)
                RollDie(roller, i, std::vector<int>{6, 6, 6, 2, 3}[static_cast<std::size_t>(i)]);
        }
        Pick(roller, QStringLiteral("SIXES"));
        Submit(roller);
    });
    // What the program would be killed with: the game after each turn ...
    EXPECT_EQ(Kept(), SavedGameOf(state->Game, collective));
    // The columns as they stood, to compare with what the restarted table shows.
    const QStringList first = Column(0);
    const QStringList second = Column(1);
    ASSERT_EQ(first.at(5), QStringLiteral("18"));

    // ... and in the middle of player 2's turn, after each roll and hold.
    QByteArray crash;
    SavedDice left;
    // Player 2's turn, left unfinished as a crash would leave it.
    PlayTurn(1, [&](QDialog& dialog) {
        auto& roller = static_cast<FrmRoller&>(dialog);
        if (collective) {
            // Collective: 4 4 1 5 4, hold dice 1 and 2, then the held dice keep their 4s and the
            // rest take 5 6 1, and die 5 is held.
            random.QueueFaces({4, 4, 1, 5, 4});
            Roll(roller);
            Hold(roller, 0);
            Hold(roller, 1);
            random.QueueFaces({2, 3, 5, 6, 1});
            Roll(roller);
            Hold(roller, 4);
        } else {
            // Individual: die 1 is rolled twice, to 4 and then 5, and die 3 once, to 1; the dice
            // never rolled show 0.
            RollDie(roller, 0, 4);
            RollDie(roller, 0, 5);
            RollDie(roller, 2, 1);
        }
        const DiceRoller& dice = roller.Roller();
        // The roller's state at the moment of the crash.
        left = {dice.Dice, dice.HoldFlags, dice.RollsLeft, dice.DieRollsLeft};
        const auto kept = Kept();
        ASSERT_TRUE(kept && kept->Turn);
        // The file already holds that state: it is written after each roll and hold, not only at
        // the end of a turn.
        EXPECT_EQ(*kept->Turn, left);
        EXPECT_EQ(kept->State.CurrentPlayer, 1);
        QFile file(GameFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes are copied before the close box ends the turn and the file is written again.
        crash = file.readAll();
        roller.close();
    });
    ASSERT_FALSE(crash.isEmpty());
    // Collective 4 4 5 6 1; individual 5 0 1 0 0.
    EXPECT_EQ(left.Dice, (collective ? DiceValues{4, 4, 5, 6, 1} : DiceValues{5, 0, 1, 0, 0}));

    // The next start, on a file as the kill left it, with settings that
    // say four players and the other roll mode by now.
    {
        QFile file(GameFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is put back as the crash left it, mid-turn.
        file.write(crash);
    }
    // Only the windows of the restarted table are counted from here.
    opened.clear();
    bool resumed = false;
    playTurn = [&](QDialog& dialog) {
        resumed = true;
        auto& roller = static_cast<FrmRoller&>(dialog);
        EXPECT_EQ(roller.windowTitle(), QStringLiteral("Quintok! - Dice Roller for Player 2"));
        const DiceRoller& dice = roller.Roller();
        // The restarted roller has the same dice, holds and rolls left.
        EXPECT_EQ((SavedDice{dice.Dice, dice.HoldFlags, dice.RollsLeft, dice.DieRollsLeft}), left);
        // The saved game's roll mode wins over the settings, which now say the other one.
        EXPECT_EQ(dice.RollCollectively, collective);
        // The category list shows what these dice score.
        auto& box = Find<CategoryBox>(roller, QStringLiteral("Combo1"));
        int sum = 0;
        for (const auto face : left.Dice)
            sum += face;
        // CHANCE scores the sum of the dice: 4 + 4 + 5 + 6 + 1 = 20 in collective mode, 5 + 0 + 1
        // + 0 + 0 = 6 in individual mode.
        EXPECT_EQ(box.ScoreShown(box.findText(QStringLiteral("CHANCE"))), QString::number(sum));
        if (collective) {
            for (int i = 0; i < 5; ++i) {
                auto& hold = Find<QCheckBox>(roller, Indexed("chkHold", i));
                EXPECT_TRUE(hold.isVisible());
                // Dice 1, 2 and 5 were held before the crash.
                EXPECT_EQ(hold.isChecked(), i == 0 || i == 1 || i == 4) << i;
            }
            auto& rollDice = Find<QPushButton>(roller, QStringLiteral("cmdRollDice"));
            EXPECT_TRUE(rollDice.isVisible());
            // Two of the three rolls were used before the crash, so one is left.
            EXPECT_EQ(rollDice.text(), QStringLiteral("Roll Unheld Dice (1)"));
            // The one roll left rolls only the unheld dice, and is the last.
            random.QueueFaces({3, 3, 6, 6, 3});
            Roll(roller);
            // Only dice 3 and 4 take the new faces 6 and 6; the held dice keep 4 4 and 1, for 21
            // in CHANCE.
            EXPECT_EQ(dice.Dice, (DiceValues{4, 4, 6, 6, 1}));
            // That was the last roll, so the button is gone.
            EXPECT_FALSE(rollDice.isVisible());
            Pick(roller, QStringLiteral("CHANCE"));
        } else {
            // Each die starts with three rolls: die 1 has used two, die 3 one, the others none.
            const std::vector<QString> captions = {"Roll? (1)", "Roll? (3)", "Roll? (2)",
                                                   "Roll? (3)", "Roll? (3)"};
            for (int i = 0; i < 5; ++i) {
                auto& roll = Find<QPushButton>(roller, Indexed("cmdRoll", i));
                EXPECT_TRUE(roll.isVisible());
                EXPECT_EQ(roll.text(), captions[static_cast<std::size_t>(i)]) << i;
            }
            // Die 1 has one roll left, not three: its button goes after it.
            RollDie(roller, 0, 6);
            EXPECT_FALSE(Find<QPushButton>(roller, Indexed("cmdRoll", 0)).isVisible());
            RollDie(roller, 1, 6);
            RollDie(roller, 3, 2);
            RollDie(roller, 4, 2);
            // 6 + 6 + 1 + 2 + 2 = 17 in CHANCE.
            EXPECT_EQ(dice.Dice, (DiceValues{6, 6, 1, 2, 2}));
            Pick(roller, QStringLiteral("CHANCE"));
        }
        Submit(roller);
    };
    // Settings for four players and the other roll mode, which the resumed game must override.
    Restart(4, !collective);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(continueQuestions, std::vector<QString>{"Continue the unfinished game?"});
    // The saved game's player count wins over the four in the settings.
    EXPECT_EQ(state->Options.NumberOfPlayers, 2);
    EXPECT_EQ(state->Options.RollCollectively, collective);
    EXPECT_EQ(Column(0), first);
    // With two players, player 3's button stays hidden.
    EXPECT_FALSE(Find<QWidget>(Indexed("cmdRoller", 2)).isVisibleTo(window.get()));
    const QStringList after = Column(1);
    // Index 13 is CHANCE: 21 after the collective rolls, 17 after the individual ones.
    EXPECT_EQ(after.at(13), collective ? QStringLiteral("21") : QStringLiteral("17")) << "CHANCE";
    // Index 16, the turns left: one turn used out of 13.
    EXPECT_EQ(after.at(16), QStringLiteral("12")) << "turns left";
    EXPECT_NE(after, second);
    // The turn ended is kept in its turn, player 1's turn is next.
    const auto kept = Kept();
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, SavedGameOf(state->Game, collective));
    // No turn is under way any more.
    EXPECT_FALSE(kept->Turn);
    // After player 2 the turn goes back to player 1, index 0.
    EXPECT_EQ(kept->NextPlayer, 0);
    // The game's log holds player 1's turn and player 2's whole turn, the
    // rolls before the restart with those after it.
    const GameLog& log = state->Game.Log();
    ASSERT_EQ(log.Turns.size(), 2u);
    EXPECT_EQ(log.Turns[0].Player, 0);
    EXPECT_EQ(log.Turns[1].Player, 1);
    EXPECT_EQ(log.Turns[1].Before.TurnsLeft, 13);
    // Collective: two rolls before the crash and one after; individual: three die rolls before and
    // four after.
    EXPECT_EQ(log.Turns[1].Rolls.size(), collective ? 3u : 7u);
    EXPECT_EQ(log.Turns[1].Result.Scored, Category::Chance);
}

// Runs the resume test once for each roll mode.
INSTANTIATE_TEST_SUITE_P(RollModes, ScoreTableResume, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "Collective" : "Individual");
                         });

TEST_F(ScoreTableGameKept, WhatTheStartTellsComesBeforeTheRollerReopens)
{
    // test::GameSteps gives saved games step by step; the one at index 1 is in the middle of a
    // turn, as the ASSERT below checks.
    const std::vector<SavedGame> steps = test::GameSteps(true, 2);
    const SavedGame& inTurn = steps.at(1);
    ASSERT_TRUE(inTurn.Turn);
    {
        QFile file(GameFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The game file holds that mid-turn game, so the start offers to continue it and the
        // default answer is yes.
        file.write(GameFileBytes(inTurn));
    }
    // A top ten the start cannot read, which it tells.
    ASSERT_EQ(mkfifo(QFile::encodeName(Folder() + QStringLiteral("High Scores.txt")).constData(),
                     0600),
              0);
    // How many messages had been told when the roller reopened.
    std::size_t toldBefore = 0;
    playTurn = [&](QDialog& roller) {
        // The top ten's notice must already be among the messages when the roller comes up.
        toldBefore = messages.size();
        EXPECT_EQ(static_cast<FrmRoller&>(roller).Roller().Dice, inTurn.Turn->Dice);
        roller.close();
    };
    // The same settings as the saved game: two players, collective rolls.
    Restart(2, true);
    EXPECT_EQ(opened.size(), 1u);
    // The notice about the unreadable top ten came before the roller.
    EXPECT_EQ(toldBefore, 1u);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ScoreTableGameKept, NoStartsAFreshGameAndRemovesTheFile)
{
    Open(2);
    // Player 2's lost turn leaves a game in progress in the file.
    PlayTurn(1, [this](QDialog& roller) { RollAndClose(roller); });
    ASSERT_TRUE(Kept());
    // Open on a fresh folder found no game file, so the question was not asked.
    EXPECT_TRUE(continueQuestions.empty()) << "a start with no game kept asks nothing";

    // The next start declines the unfinished game.
    continueAnswer = false;
    Restart(3, true);
    EXPECT_EQ(continueQuestions.size(), 1u);
    // Only the window list is reset by a start, not this count: it holds the one roller of the
    // turn above, so no roller opened at the restart.
    EXPECT_TRUE(opened.size() == 1u) << "no roller opened";
    // Declining removes the file, so the next start asks nothing.
    EXPECT_FALSE(QFile::exists(GameFile()));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Column(k), FreshColumn()) << k;
    // Nothing is asked at the start after that.
    Restart(3, true);
    EXPECT_EQ(continueQuestions.size(), 1u);
}

TEST_F(ScoreTableGameKept, ADamagedFileIsKeptAsideAndToldOnce)
{
    {
        QFile file(GameFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A file cut off in the middle, which cannot be read as a whole.
        file.write("{\"format\": \"Quintok game in progress\", \"version\": 1, \"play");
    }
    Restart(2, true);
    // The damaged file is moved to this name and not deleted.
    const QString kept = Folder() + QStringLiteral("Game in progress (damaged).json");
    EXPECT_EQ(messages, std::vector<QString>{"The unfinished game in \"" + GameFile()
                                             + "\" could not be read whole. It is kept as \""
                                             + kept + "\", and a new game begins."});
    // A file that cannot be read gives no question to answer.
    EXPECT_TRUE(continueQuestions.empty());
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_FALSE(QFile::exists(GameFile()));
    EXPECT_EQ(Column(0), FreshColumn());

    // The next start finds no game file under the usual name, so there is nothing to tell.
    messages.clear();
    Restart(2, true);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreTableGameKept, NewGameAndTheGamesEndRemoveTheFile)
{
    Open(1);
    // One lost turn leaves a game in progress in the file.
    PlayTurn(0, [this](QDialog& roller) { RollAndClose(roller); });
    ASSERT_TRUE(Kept());
    // A new game removes the file.
    Action("mnuNewGame").trigger();
    EXPECT_FALSE(QFile::exists(GameFile()));

    for (int turn = 1; turn <= TurnsPerGame; ++turn) {
        PlayTurn(0, [this](QDialog& roller) { RollAndClose(roller); });
        // After every turn but the last the file is there; once the last turn ends the game, it is
        // gone.
        EXPECT_EQ(QFile::exists(GameFile()), turn < TurnsPerGame) << turn;
    }
    // All turns of the new game are used.
    EXPECT_EQ(Text("lblTurns", 0), QStringLiteral("0"));
}

}  // namespace
}  // namespace quintok
