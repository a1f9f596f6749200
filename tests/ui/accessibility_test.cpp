// What a screen reader hears of the windows, read through Qt's accessibility
// interfaces as an assistive technology would, and a turn played with the
// keyboard alone.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/scoring.h"
#include "tests/support/scripted_random.h"
#include "ui/frmmain.h"
#include "ui/frmroller.h"
#include "ui/rules.h"

namespace quintok {
namespace {

QString Indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The name a screen reader speaks for a control.
QString SpokenName(QWidget& control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control);
    if (face == nullptr)
        throw std::runtime_error("no accessible interface for " +
                                 control.objectName().toStdString());
    return face->text(QAccessible::Name);
}

QString SpokenDescription(QWidget& control)
{
    return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Description);
}

template <typename T = QWidget>
T& Find(QObject& parent, const QString& name)
{
    T* control = parent.findChild<T*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control " + name.toStdString());
    return *control;
}

// A score table on a fresh folder: no settings file, so four players, dice
// rolled together and the default colours.
class Spoken : public ::testing::Test {
protected:
    FrmMain& Open()
    {
        Prompts prompts;
        prompts.AskText = [](const QString&, const QString&, const QString&) { return QString(); };
        prompts.AskYesNo = [](const QString&) { return false; };
        prompts.ShowMessage = [this](const QString& message) { messages.push_back(message); };
        prompts.PickColor = [](Color) -> std::optional<Color> { return std::nullopt; };
        prompts.RunModal = [this](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog)) {
                ADD_FAILURE() << "a modal window was never shown";
                return;
            }
            if (playModal)
                playModal(dialog);
            if (dialog.isVisible()) {
                ADD_FAILURE() << dialog.objectName().toStdString() << " was left open";
                dialog.close();
            }
        };
        state = std::make_unique<ProgramState>(folder.path() + QLatin1Char('/'), random,
                                               std::move(prompts));
        window = std::make_unique<FrmMain>(*state);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("the score table was never shown");
        return *window;
    }

    QLabel& Cell(const char* name, int k) { return Find<QLabel>(*window, Indexed(name, k)); }

    QTemporaryDir folder;
    testing::ScriptedRandom random;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<FrmMain> window;
    std::function<void(QDialog&)> playModal;
    std::vector<QString> messages;
};

// Every cell and total of every column, named after the caption on its own
// row of the table, as the table shows that caption.
TEST_F(Spoken, EachCellIsNamedByItsPlayerTheCaptionOfItsRowAndOpen)
{
    Open();
    struct Row {
        const char* Cell;
        const char* Value;  // what a fresh card shows there
    };
    const Row rows[] = {
        {"lblOnes", "open"},          {"lblTwos", "open"},           {"lblThrees", "open"},
        {"lblFours", "open"},         {"lblFives", "open"},          {"lblSixes", "open"},
        {"lblSmallStraight", "open"}, {"lblLargeStraight", "open"},  {"lblFullHouse", "open"},
        {"lblThreeOfAKind", "open"},  {"lblFourOfAKind", "open"},    {"lblQuintok", "open"},
        {"lblChance", "open"},        {"lblTurns", "13"},            {"lblUpper", "0"},
        {"lblLower", "0"},            {"lblTotal", "0"},
    };
    for (int k = 0; k < MaxPlayers; ++k) {
        for (const Row& row : rows) {
            QLabel& cell = Cell(row.Cell, k);
            SCOPED_TRACE(cell.objectName().toStdString());
            // The row's caption: the label at the left of the same frame, on
            // the same top.
            QString caption;
            for (QLabel* label : cell.parentWidget()->findChildren<QLabel*>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                if (label->x() < cell.x() && label->y() == cell.y() &&
                    !label->objectName().startsWith(QStringLiteral("lbl")))
                    caption = label->text();
            }
            ASSERT_FALSE(caption.isEmpty()) << "no caption on the row";
            EXPECT_EQ(SpokenName(cell), QStringLiteral("Player %1, %2, %3")
                                            .arg(k + 1)
                                            .arg(caption, QLatin1String(row.Value)));
        }
    }
}

TEST_F(Spoken, NamesFollowTheScoresWheneverAColumnIsWritten)
{
    Open();
    PlayerCard& card = state->Game.Players[1];
    CellOf(card, Category::Sixes) = "18";
    CellOf(card, Category::ThreeOfAKind) = "22";
    CellOf(card, Category::Quintok) = "150";
    card.TurnsLeft = 10;
    window->UpdateMainForm(1);

    struct Expected {
        const char* Cell;
        const char* Name;
    };
    const Expected scored[] = {
        {"lblSixes", "Player 2, SIXES, 18"},
        {"lblFives", "Player 2, FIVES, open"},
        {"lblThreeOfAKind", "Player 2, 3 OF A KIND, 22"},
        {"lblQuintok", "Player 2, QUINTOK!, 150"},
        {"lblSmallStraight", "Player 2, SMALL STRAIGHT, open"},
        {"lblTurns", "Player 2, TURNS LEFT, 10"},
        {"lblUpper", "Player 2, UPPER SUBTOTAL, 18"},
        {"lblLower", "Player 2, LOWER SUBTOTAL, 172"},
        {"lblTotal", "Player 2, TOTAL SCORE, 190"},
    };
    for (const Expected& e : scored)
        EXPECT_EQ(SpokenName(Cell(e.Cell, 1)), QLatin1String(e.Name)) << e.Cell;
    EXPECT_EQ(SpokenName(Cell("lblSixes", 0)), QStringLiteral("Player 1, SIXES, open"));

    // A new game empties the card, and the names say so.
    window->InitializeGame();
    EXPECT_EQ(SpokenName(Cell("lblSixes", 1)), QStringLiteral("Player 2, SIXES, open"));
    EXPECT_EQ(SpokenName(Cell("lblQuintok", 1)), QStringLiteral("Player 2, QUINTOK!, open"));
    EXPECT_EQ(SpokenName(Cell("lblTotal", 1)), QStringLiteral("Player 2, TOTAL SCORE, 0"));
    EXPECT_EQ(SpokenName(Cell("lblTurns", 1)), QStringLiteral("Player 2, TURNS LEFT, 13"));
}

TEST_F(Spoken, RollButtonsAreNamedByTheirCaptionsAsTheyChange)
{
    Open();
    for (int k = 0; k < MaxPlayers; ++k) {
        auto& button = Find<QAbstractButton>(*window, Indexed("cmdRoller", k));
        EXPECT_EQ(SpokenName(button), QStringLiteral("Player %1 Roll").arg(k + 1));
    }

    // The dice roller of player 3, in both roll modes.
    ASSERT_TRUE(state->Game.BeginTurn(2));
    {
        FrmRoller roller(*state, window.get());
        auto& rollDice = Find<QAbstractButton>(roller, QStringLiteral("cmdRollDice"));
        EXPECT_EQ(SpokenName(rollDice), QStringLiteral("Roll Unheld Dice (3)"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("Command4"))),
                  QStringLiteral("Submit to Category"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("picDice(2)"))),
                  QStringLiteral("Die 3: not rolled"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("chkHold(2)"))),
                  QStringLiteral("Hold die 3"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("Combo1"))), QStringLiteral("Category"));

        random.QueueFaces({1, 2, 5, 4, 6});
        roller.show();
        QTest::mouseClick(&rollDice, Qt::LeftButton);
        EXPECT_EQ(SpokenName(rollDice), QStringLiteral("Roll Unheld Dice (2)"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("picDice(2)"))),
                  QStringLiteral("Die 3: 5"));
        roller.close();
    }
    state->Options.RollCollectively = false;
    {
        FrmRoller roller(*state, window.get());
        roller.show();
        auto& rollThird = Find<QAbstractButton>(roller, QStringLiteral("cmdRoll(2)"));
        EXPECT_EQ(SpokenName(rollThird), QStringLiteral("Roll? (3)"));
        random.QueueFaces({4});
        QTest::mouseClick(&rollThird, Qt::LeftButton);
        EXPECT_EQ(SpokenName(rollThird), QStringLiteral("Roll? (2)"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("picDice(2)"))),
                  QStringLiteral("Die 3: 4"));
        roller.close();
    }
}

TEST_F(Spoken, ColourBoxesAreNamedByTheColourTheySetAndTellIt)
{
    Open();
    state->Options.NewMainColor = 0x0000FF;  // red, as 0x00BBGGRR
    state->Options.NewDiceColor = 0x404000;
    state->Options.NewTextFGColor = 0xFFFFFF;
    state->InfoMode = ShowOptions;
    Rules options(*state, window.get());

    struct Box {
        int Index;
        const char* Name;
        const char* Description;
    };
    for (const Box& box : {Box{0, "Program Background colour", "Red 255, green 0, blue 0"},
                           Box{1, "Dice Background colour", "Red 0, green 64, blue 64"},
                           Box{2, "Text Foreground colour", "Red 255, green 255, blue 255"}}) {
        QWidget& picture = Find(options, Indexed("picColor", box.Index));
        EXPECT_EQ(SpokenName(picture), QLatin1String(box.Name));
        EXPECT_EQ(SpokenDescription(picture), QLatin1String(box.Description));
    }
    EXPECT_EQ(SpokenName(Find(options, QStringLiteral("HScroll1"))),
              QStringLiteral("Number of Players"));
}

// Tab and Space on the score table, then Tab, Space and typing in the dice
// roller: a whole turn without the mouse.
TEST_F(Spoken, ATurnIsPlayedWithTheKeyboardAlone)
{
    FrmMain& table = Open();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdRoller(0)"));

    random.QueueFaces({3, 3, 5, 5, 5});
    std::vector<QString> stops;
    playModal = [&stops](QDialog& roller) {
        roller.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&roller));
        const auto focused = [] { return QApplication::focusWidget(); };
        const auto press = [&](Qt::Key key) {
            QTest::keyClick(focused(), key);
            stops.push_back(focused() ? focused()->objectName() : QString());
        };
        stops.push_back(focused()->objectName());
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Tab);  // past the five hold boxes
        press(Qt::Key_Space);    // Roll Unheld Dice
        press(Qt::Key_Tab);
        QTest::keyClicks(focused(), QStringLiteral("FULL HOUSE"));
        press(Qt::Key_Tab);
        QTest::keyClick(focused(), Qt::Key_Space);  // Submit to Category
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdRoller(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    const std::vector<QString> expectedStops = {
        "chkHold(0)", "chkHold(1)", "chkHold(2)", "chkHold(3)",
        "chkHold(4)", "cmdRollDice", "cmdRollDice", "Combo1", "Command4"};
    EXPECT_EQ(stops, expectedStops);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_EQ(Cell("lblFullHouse", 1).text(), QStringLiteral("25"));
    EXPECT_EQ(Cell("lblTurns", 1).text(), QStringLiteral("12"));
    EXPECT_EQ(SpokenName(Cell("lblFullHouse", 1)), QStringLiteral("Player 2, FULL HOUSE, 25"));
}

}  // namespace
}  // namespace quintok
