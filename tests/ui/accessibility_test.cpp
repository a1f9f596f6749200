// What a screen reader hears of the windows, read through Qt's accessibility
// interfaces as an assistive technology would, and a turn played with the
// keyboard alone.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/scoring.h"
#include "tests/support/game_setup.h"
#include "tests/support/scripted_random.h"
#include "ui/accessibility.h"
#include "ui/frmmain.h"
#include "ui/frmroller.h"
#include "ui/infowindow.h"
#include "ui/scorecard.h"
#include "ui/speech.h"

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

// What a window puts before the screen reader, in order, while one of these
// listens.
class Announcements {
public:
    explicit Announcements(Announcer* announcer)
    {
        if (announcer == nullptr)
            throw std::runtime_error("no announcer");
        QObject::connect(announcer, &Announcer::Said, &receiver_,
                         [this](const QString& message) { Heard.push_back(message); });
    }

    std::vector<QString> Heard;

    // Waits until count messages were said, or five seconds have passed.
    bool WaitFor(std::size_t count)
    {
        return QTest::qWaitFor([&] { return Heard.size() >= count; }, 5000);
    }

private:
    QObject receiver_;
};

// A score table on a fresh folder: no settings file, so four players, dice
// rolled together and the default colours.
class Spoken : public ::testing::Test {
protected:
    FrmMain& Open()
    {
        Prompts prompts;
        prompts.AskText = [](const QString&, const QString&, const QString&) { return QString(); };
        // Closing the roller is answered Yes; nothing else is asked.
        prompts.AskYesNo = [](const QString& question) { return question == EndTurnQuestion; };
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
    PlayerCard card = state->Game.Card(1);
    CellOf(card, Category::Sixes) = "18";
    CellOf(card, Category::ThreeOfAKind) = "22";
    CellOf(card, Category::Quintok) = "150";
    card.TurnsLeft = 10;
    test::SetCard(state->Game, 1, card);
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

    // Each roll button tells its player's standing.
    const auto roll = [this](int k) -> QWidget& { return Find(*window, Indexed("cmdRoller", k)); };
    // Until the first turn of the game ends, it tells the table's keys too,
    // and whose turn it is when it is not this player's.
    const QString keys = QStringLiteral(" ") + TableKeysHelp;
    EXPECT_EQ(SpokenDescription(roll(1)),
              QStringLiteral("Total 190, 10 turns left. Player 1 plays next.") + keys);
    EXPECT_EQ(SpokenDescription(roll(0)), QStringLiteral("Total 0, 13 turns left.") + keys);
    card.TurnsLeft = 1;
    test::SetCard(state->Game, 1, card);
    window->UpdateMainForm(1);
    EXPECT_EQ(SpokenDescription(roll(1)),
              QStringLiteral("Total 190, 1 turn left. Player 1 plays next.") + keys);

    // A new game empties the card, and the names say so.
    window->InitializeGame();
    EXPECT_EQ(SpokenName(Cell("lblSixes", 1)), QStringLiteral("Player 2, SIXES, open"));
    EXPECT_EQ(SpokenName(Cell("lblQuintok", 1)), QStringLiteral("Player 2, QUINTOK!, open"));
    EXPECT_EQ(SpokenName(Cell("lblTotal", 1)), QStringLiteral("Player 2, TOTAL SCORE, 0"));
    EXPECT_EQ(SpokenName(Cell("lblTurns", 1)), QStringLiteral("Player 2, TURNS LEFT, 13"));
}

TEST_F(Spoken, RollButtonsAreNamedByTheirCaptionsOrTheirDiceAsTheyChange)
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
        // Five buttons read "Roll? (3)"; each is named by its die instead,
        // while the caption stays.
        auto& rollThird = Find<QAbstractButton>(roller, QStringLiteral("cmdRoll(2)"));
        EXPECT_EQ(SpokenName(rollThird), QStringLiteral("Roll die 3, 3 rolls left"));
        random.QueueFaces({4});
        QTest::mouseClick(&rollThird, Qt::LeftButton);
        EXPECT_EQ(SpokenName(rollThird), QStringLiteral("Roll die 3, 2 rolls left"));
        EXPECT_EQ(rollThird.text(), QStringLiteral("Roll? (2)"));
        random.QueueFaces({5});
        QTest::mouseClick(&rollThird, Qt::LeftButton);
        EXPECT_EQ(SpokenName(rollThird), QStringLiteral("Roll die 3, 1 roll left"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("cmdRoll(0)"))),
                  QStringLiteral("Roll die 1, 3 rolls left"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("picDice(2)"))),
                  QStringLiteral("Die 3: 5"));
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
    InfoWindow options(*state, window.get());

    struct Box {
        int Index;
        const char* Name;
        const char* Description;
    };
    const QString opens = QStringLiteral(". Space or Enter opens the colour picker.");
    for (const Box& box :
         {Box{0, "Program Background colour", "red, red 255, green 0, blue 0"},
          Box{1, "Dice Background colour", "dark cyan, red 0, green 64, blue 64"},
          Box{2, "Text Foreground colour", "white, red 255, green 255, blue 255"}}) {
        QWidget& picture = Find(options, Indexed("picColor", box.Index));
        EXPECT_EQ(SpokenName(picture), QLatin1String(box.Name));
        EXPECT_EQ(SpokenDescription(picture), QLatin1String(box.Description) + opens);
        // A button, which Space or Enter presses, not a blank filler.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&picture)->role(), QAccessible::PushButton);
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

// The blocks of the table are panels that a screen reader's review reads
// through; as window frames they ended the review at their edge.
TEST_F(Spoken, TheBlocksOfTheTableArePanels)
{
    Open();
    for (const char* name : {"fraUpper", "fraTotal", "fraLower", "fraRollButtons"}) {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(&Find(*window, QLatin1String(name)));
        EXPECT_EQ(face->role(), QAccessible::Grouping) << name;
    }
}

// A message is a notification whose ancestor is a status bar: a screen reader
// says such a notification as bare text, where it would put "notification"
// before every message.
TEST_F(Spoken, MessagesComeFromAStatusBar)
{
    Open();
    auto* announcer = window->findChild<Announcer*>();
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* message = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->role(), QAccessible::Notification);
    QAccessibleInterface* shelf = message->parent();
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->role(), QAccessible::StatusBar);
    ASSERT_NE(shelf->parent(), nullptr);
    EXPECT_EQ(shelf->parent()->role(), QAccessible::Application);
}

// Each roll is said with the five faces and the rolls left, while the focus
// stays on the roll button; the hold boxes tell the face under them.
TEST_F(Spoken, EachRollIsSaidWithItsFacesAndTheRollsLeftInBothModes)
{
    Open();
    struct Step {
        bool Collective;
        int Die;  // the individual roll button's die; 0 for the collective roll
        std::vector<int> Faces;
        const char* Said;
    };
    const Step steps[] = {
        {true, 0, {2, 3, 4, 6, 6}, "Dice: 2, 3, 4, 6, 6. 2 rolls left."},
        {true, 0, {1, 1, 5, 2, 6}, "Dice: 1, 1, 5, 2, 6. 1 roll left."},
        {true, 0, {6, 5, 4, 3, 2}, "Dice: 6, 5, 4, 3, 2. No rolls left."},
        // Dice not rolled yet are said once, not once each.
        {false, 3, {4}, "Die 3 rolled 4, 2 rolls left. Dice: 4 on die 3, the rest not rolled."},
        {false, 1, {6}, "Die 1 rolled 6, 2 rolls left. Dice: 6 on die 1, 4 on die 3, the rest "
                        "not rolled."},
        {false, 3, {2}, "Die 3 rolled 2, 1 roll left. Dice: 6 on die 1, 2 on die 3, the rest "
                        "not rolled."},
        {false, 3, {5}, "Die 3 rolled 5, no rolls left. Dice: 6 on die 1, 5 on die 3, the rest "
                        "not rolled."},
    };
    for (const bool collective : {true, false}) {
        state->Options.RollCollectively = collective;
        // A fresh turn each time round, on the card as it stands.
        ASSERT_TRUE(test::BeginTurnOn(state->Game, 0, state->Game.Card(0)));
        FrmRoller roller(*state, window.get());
        roller.show();
        roller.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&roller));
        Announcements heard(roller.findChild<Announcer*>());
        std::vector<QString> expected;
        for (const Step& step : steps) {
            if (step.Collective != collective)
                continue;
            random.QueueFaces(step.Faces);
            QWidget& button = step.Die == 0
                                  ? Find(roller, QStringLiteral("cmdRollDice"))
                                  : Find(roller, Indexed("cmdRoll", step.Die - 1));
            button.setFocus();
            QTest::keyClick(&button, Qt::Key_Space);
            expected.push_back(QLatin1String(step.Said));
            ASSERT_TRUE(heard.WaitFor(expected.size())) << step.Said;
        }
        EXPECT_EQ(heard.Heard, expected);
        if (collective) {
            EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("chkHold(0)"))),
                      QStringLiteral("Hold die 1, showing 6"));
            EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("chkHold(4)"))),
                      QStringLiteral("Hold die 5, showing 2"));
        }
        roller.close();
    }
}

// The roller's keys are told as it opens, on its first opening of a game.
TEST_F(Spoken, TheRollersKeysAreToldOnItsFirstOpeningOfAGame)
{
    FrmMain& table = Open();
    std::vector<QString> described;
    playModal = [&described](QDialog& roller) {
        described.push_back(SpokenDescription(roller));
        roller.close();  // before its first roll: nothing lost
    };
    auto& roll = Find<QAbstractButton>(table, QStringLiteral("cmdRoller(0)"));
    roll.click();
    roll.click();
    table.InitializeGame();
    roll.click();
    playModal = nullptr;
    EXPECT_EQ(described, (std::vector<QString>{CollectiveKeysHelp, QString(), CollectiveKeysHelp}));
    EXPECT_EQ(state->Game.Card(0).TurnsLeft, 13);
}

// A refused submission says why and which categories are open, and puts
// the focus back under the dice. It sorts the dice under the hold boxes; the
// new order is said once, and a second refusal, which moves nothing, says
// it no more.
TEST_F(Spoken, ARefusedSubmissionSaysWhyWhatIsOpenAndTheSortedDiceOnce)
{
    const struct {
        const char* Typed;
        const char* Why;
    } cases[] = {
        {"", "No category typed."},
        {"sevens", "No category is named \"sevens\"."},
        {"twos", "TWOS is already scored."},
        {"Quintok!", "QUINTOK is already scored."},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Every category scored but ONES and CHANCE.
        PlayerCard card = state->Game.Card(0);
        for (int category = 0; category < CategoryCount; ++category)
            CellOf(card, static_cast<Category>(category)) = "0";
        card.Ones.clear();
        card.Chance.clear();
        test::SetCard(state->Game, 0, card);
        ASSERT_TRUE(state->Game.BeginTurn(0));
        FrmRoller roller(*state, window.get());
        roller.show();
        roller.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&roller));
        random.QueueFaces({5, 3, 6, 1, 3});
        QTest::mouseClick(&Find<QAbstractButton>(roller, QStringLiteral("cmdRollDice")),
                          Qt::LeftButton);

        Announcements heard(roller.findChild<Announcer*>());
        auto& box = Find<QComboBox>(roller, QStringLiteral("Combo1"));
        box.setEditText(QLatin1String(c.Typed));
        auto& submit = Find<QAbstractButton>(roller, QStringLiteral("Command4"));
        QTest::mouseClick(&submit, Qt::LeftButton);
        ASSERT_TRUE(heard.WaitFor(1));
        QTest::mouseClick(&submit, Qt::LeftButton);  // said at once, as the first was
        ASSERT_TRUE(heard.WaitFor(2));
        const QString why = QLatin1String(c.Why) + QStringLiteral(" Open: ONES, CHANCE.");
        EXPECT_EQ(heard.Heard,
                  (std::vector<QString>{why + QStringLiteral(" Dice sorted: 1, 3, 3, 5, 6."), why}));
        EXPECT_EQ(QApplication::focusWidget(), &Find(roller, QStringLiteral("chkHold(0)")));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("chkHold(0)"))),
                  QStringLiteral("Hold die 1, showing 1"));
        EXPECT_EQ(SpokenName(Find(roller, QStringLiteral("chkHold(4)"))),
                  QStringLiteral("Hold die 5, showing 6"));
        roller.hide();
        messages.clear();
    }
}

// When the dice roller closes, the player hears the result first and once:
// it is the score table's spoken name as the table becomes active again, in
// place of its title, before the roll button of the next player, which the
// focus goes to and which then tells nothing more until the focus leaves it.
TEST_F(Spoken, TheEndOfATurnSaysTheResultFirstInPlaceOfTheTitle)
{
    struct Case {
        const char* Name;
        bool NearBonus;  // the upper cells of player 2 hold 48 before the turn
        bool Roll;
        const char* Typed;  // nullptr: the roller is closed without submitting
        const char* Said;
        int Focus;              // whose roll button then has the focus
        const char* Described;  // what player 2's roll button then tells
    };
    const Case cases[] = {
        {"scored", false, true, "FULL HOUSE", "Player 2: FULL HOUSE 25. Total 25, 12 turns left.", 2,
         "Total 25, 12 turns left. Player 3 plays next."},
        {"upper bonus won", true, true, "FIVES",
         "Player 2: FIVES 15. Upper bonus: 35. Total 98, 12 turns left.", 2,
         "Total 98, 12 turns left. Player 3 plays next."},
        {"closed", false, true, nullptr, "Player 2: turn lost, nothing scored. Total 0, 12 turns left.", 2,
         "Total 0, 12 turns left. Player 3 plays next."},
        // A roller opened by mistake and closed at once: the turn was not
        // begun, and the focus goes back to whoever plays next.
        {"closed before rolling", false, false, nullptr,
         "Player 2: no dice rolled, turn kept. Total 0, 13 turns left.", 0,
         "Total 0, 13 turns left. Player 1 plays next."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FrmMain& table = Open();
        table.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
        if (c.NearBonus) {
            PlayerCard card = state->Game.Card(1);
            card.Ones = "3";
            card.Twos = "6";
            card.Threes = "9";
            card.Fours = "12";
            card.Sixes = "18";
            test::SetCard(state->Game, 1, card);
            table.UpdateMainForm(1);
        }
        EXPECT_EQ(SpokenName(table), QStringLiteral("Quintok! Score Table -- Orlethane"));
        Announcements heard(table.centralWidget()->findChild<Announcer*>());
        random.QueueFaces({3, 3, 5, 5, 5});
        playModal = [&c](QDialog& roller) {
            if (c.Roll)
                QTest::mouseClick(&Find<QAbstractButton>(roller, QStringLiteral("cmdRollDice")),
                                  Qt::LeftButton);
            if (c.Typed == nullptr) {
                roller.close();  // through the close box
                return;
            }
            Find<QComboBox>(roller, QStringLiteral("Combo1")).setEditText(QLatin1String(c.Typed));
            QTest::mouseClick(&Find<QAbstractButton>(roller, QStringLiteral("Command4")),
                              Qt::LeftButton);
        };
        auto& roll = Find<QAbstractButton>(table, QStringLiteral("cmdRoller(1)"));
        roll.click();
        playModal = nullptr;
        EXPECT_EQ(SpokenName(table), QLatin1String(c.Said));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
        auto& next = Find<QAbstractButton>(table, Indexed("cmdRoller", c.Focus));
        EXPECT_TRUE(next.hasFocus());
        EXPECT_EQ(SpokenDescription(next), QString());
        EXPECT_EQ(SpokenDescription(roll), QLatin1String(c.Described));
        // Nothing else is said; the next button tells its standing again once
        // the focus has left it, without the keys, told once a game.
        QTest::qWait(50);
        EXPECT_TRUE(heard.Heard.empty());
        roll.setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(SpokenDescription(next).startsWith(QStringLiteral("Total ")));
        EXPECT_FALSE(SpokenDescription(next).contains(TableKeysHelp));
    }
}

// On a player's last turn a total that enters the top ten opens the name
// prompt at once: the turn's result is its description, heard as it opens,
// and not said again afterwards. A total that enters nowhere is said as any
// other turn's.
TEST_F(Spoken, TheLastTurnsResultIsTheNamePromptsDescriptionWhenThePromptOpens)
{
    const struct {
        const char* Name;
        std::int16_t TopTenScore;  // of every place in the file
        const char* Described;     // nullptr: no prompt
        const char* Said;          // the table's spoken name then
    } cases[] = {
        {"enters", 0, "Player 1: CHANCE 29. Total 29.", "Player 1: CHANCE 29. Total 29, 0 turns left."},
        {"enters nowhere", 500, nullptr, "Player 1: CHANCE 29. Total 29, 0 turns left."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::array<HighScoreEntry, Places> table = DefaultHighScores();
        for (HighScoreEntry& entry : table)
            entry.Score = c.TopTenScore;
        QFile file(folder.path() + QLatin1Char('/') + HighScoresFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(HighScoresFileBytes(table));
        file.close();

        FrmMain& scores = Open();
        std::vector<QString> described;
        state->Dialogs.AskTextDescribed = [&described](const QString&, const QString&,
                                                       const QString&, const QString& about) {
            described.push_back(about);
            return QStringLiteral("Ann");
        };
        PlayerCard card = state->Game.Card(0);
        for (int category = 0; category < CategoryCount; ++category)
            CellOf(card, static_cast<Category>(category)) = "0";
        card.Chance.clear();
        card.TurnsLeft = 1;
        test::SetCard(state->Game, 0, card);
        scores.UpdateMainForm(0);
        scores.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scores));
        Announcements heard(scores.centralWidget()->findChild<Announcer*>());

        random.QueueFaces({6, 6, 6, 6, 5});
        playModal = [](QDialog& modal) {
            if (modal.objectName() != QStringLiteral("frmRoller")) {
                modal.close();  // the top ten that follows an entry
                return;
            }
            QTest::mouseClick(&Find<QAbstractButton>(modal, QStringLiteral("cmdRollDice")),
                              Qt::LeftButton);
            Find<QComboBox>(modal, QStringLiteral("Combo1")).setEditText(QStringLiteral("CHANCE"));
            QTest::mouseClick(&Find<QAbstractButton>(modal, QStringLiteral("Command4")),
                              Qt::LeftButton);
        };
        Find<QAbstractButton>(scores, QStringLiteral("cmdRoller(0)")).click();
        playModal = nullptr;
        scores.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&scores));
        QTest::qWait(200);  // time for a message that should not come
        EXPECT_EQ(described, c.Described ? std::vector<QString>{QLatin1String(c.Described)}
                                         : std::vector<QString>{});
        // Said as the table becomes active again, in place of its title, the
        // prompt or not.
        EXPECT_EQ(SpokenName(scores), QLatin1String(c.Said));
        EXPECT_TRUE(heard.Heard.empty());
        EXPECT_EQ(state->Game.Card(0).Chance, "29");
    }
}

// The category box is labelled "Category" by a label that names it to
// screen readers, whatever is typed into it; the text is its value.
TEST_F(Spoken, TheCategoryBoxIsLabelledCategoryAndTellsItsTextAsItsValue)
{
    Open();
    ASSERT_TRUE(state->Game.BeginTurn(0));
    FrmRoller roller(*state, window.get());
    auto& box = Find<QComboBox>(roller, QStringLiteral("Combo1"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
    const auto labels = [face] {
        QStringList names;
        for (const auto& relation : face->relations(QAccessible::Label))
            names << relation.first->text(QAccessible::Name);
        return names;
    };
    for (const QString& text : {QStringLiteral("SIXES"), QStringLiteral("FIV"), QString()}) {
        box.setEditText(text);
        EXPECT_EQ(labels(), QStringList{QStringLiteral("Category")});
        EXPECT_EQ(face->text(QAccessible::Value), text);
        EXPECT_EQ(face->role(), QAccessible::ComboBox);
    }
    box.setCurrentIndex(box.findText(QStringLiteral("CHANCE")));
    EXPECT_EQ(labels(), QStringList{QStringLiteral("Category")});
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("CHANCE"));
    // The list and the text field are still there to be read and typed in.
    ASSERT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->child(0)->role(), QAccessible::List);
    EXPECT_EQ(face->child(1)->role(), QAccessible::EditableText);
    EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
    // The label names the box without being seen: the window shows no caption.
    EXPECT_FALSE(Find<QLabel>(roller, QStringLiteral("categoryCaption")).isVisibleTo(&roller));
}

// The rules, the values and the top ten are read one shown line at a time:
// the lines, read in order, are the whole text, each at its own place
// inside the text, each below the one before.
TEST_F(Spoken, LongTextsAreReadOneShownLineAtATime)
{
    Open();
    for (const InfoModeValue mode : {ShowRules, ShowValues, ShowHighScores}) {
        SCOPED_TRACE(static_cast<int>(mode));
        state->InfoMode = mode;
        InfoWindow info(*state, window.get());
        info.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
        auto& text = Find<QLabel>(info, QStringLiteral("lblText"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&text);
        const QRect area(text.mapToGlobal(QPoint(0, 0)), text.size());

        QStringList lines;
        int lastTop = -1;
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* line = face->child(i);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->role(), QAccessible::StaticText);
            EXPECT_EQ(line->parent(), face);
            EXPECT_EQ(face->indexOfChild(line), i);
            EXPECT_TRUE(area.contains(line->rect())) << line->text(QAccessible::Name).toStdString();
            EXPECT_GT(line->rect().top(), lastTop);
            lastTop = line->rect().top();
            lines << line->text(QAccessible::Name);
        }
        if (mode == ShowHighScores) {
            // A fresh table: every place is read as empty.
            ASSERT_EQ(lines.size(), 10);
            for (int place = 1; place <= 10; ++place)
                EXPECT_EQ(lines[place - 1], QStringLiteral("Place %1, empty").arg(place));
        } else {
            EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(), text.text().simplified());
            // A paragraph that wraps on the screen is read as the lines shown.
            const qsizetype paragraphs =
                text.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size();
            if (mode == ShowRules)
                EXPECT_GT(lines.size(), paragraphs);
            else
                EXPECT_GE(lines.size(), paragraphs);
        }
        info.close();
    }
}

// Opening a view, a screen reader reads its texts of three words or more
// that label nothing, and skips the others. So every such text labels
// something, and the window's description, read in their place, holds every
// text of the view, the short ones too, the colours in words.
TEST_F(Spoken, EveryTextOfAViewIsInItsDescriptionAndNoneIsLeftUnrelated)
{
    Open();
    for (const InfoModeValue mode :
         {ShowRules, ShowValues, ShowCredits, ShowHighScores, ShowOptions}) {
        SCOPED_TRACE(static_cast<int>(mode));
        state->InfoMode = mode;
        InfoWindow info(*state, window.get());
        info.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
        const QString described = SpokenDescription(info);

        QStringList texts;  // every text shown, as a screen reader reads it
        for (QLabel* label : info.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&info) || label->text().trimmed().isEmpty())
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            if (label->objectName() == QStringLiteral("lblText")) {
                for (int i = 0; i < face->childCount(); ++i) {
                    QAccessibleInterface* line = face->child(i);
                    const QString spoken = line->text(QAccessible::Name);
                    if (spoken.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3) {
                        EXPECT_FALSE(line->relations().isEmpty()) << spoken.toStdString();
                    }
                }
                QString text = label->text();
                text.remove(QLatin1Char('\r'));
                for (const QString& paragraph : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    texts << paragraph.simplified();
                continue;
            }
            texts << label->text().trimmed();
            if (label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3) {
                EXPECT_FALSE(face->relations().isEmpty()) << label->text().toStdString();
            }
        }
        for (const QString& text : texts) {
            if (mode == ShowHighScores && text.endsWith(QStringLiteral("---------------")))
                continue;  // read as an empty place
            EXPECT_TRUE(described.contains(text)) << text.toStdString();
        }
        if (mode == ShowHighScores) {
            EXPECT_TRUE(described.contains(QStringLiteral("\nPlace 10, empty")));
        }
        if (mode == ShowCredits) {
            EXPECT_EQ(described,
                      QStringLiteral("Quintok! Written by Orlethane\nE-mail:\nquintok@example.org\n"
                                     "Web Sites:\nhttps://example.org/quintok\n"
                                     "https://example.net/quintok\nProgram Version:\n") +
                          Find<QLabel>(info, QStringLiteral("lblVersion2")).text());
        }
        if (mode == ShowOptions) {
            // The roll mode chosen is read with the rest.
            EXPECT_TRUE(described.contains(QStringLiteral(
                "Roll Dice Collectively\nNumber of Players")))
                << described.toStdString();
            EXPECT_TRUE(described.contains(QStringLiteral(
                "Program Background\ndark cyan\nDice Background\ndark cyan\nText Foreground\nwhite")))
                << described.toStdString();
        }
    }
}

// A place of the top ten is read as a sentence, "Place 1, Ann, 120
// points.", unless it holds the entry of a fresh table (0 and fifteen
// dashes): that one is read as empty. A real entry of 0 points is not empty.
TEST_F(Spoken, TopTenPlacesHoldingTheFreshEntryAreReadAsEmpty)
{
    Open();
    std::array<HighScoreEntry, Places> table = DefaultHighScores();
    table[0] = {1, 120, FitName(QStringLiteral("Ann"))};
    table[1] = {2, 0, FitName(QStringLiteral("Zed"))};
    table[2] = {3, 1, FitName(QStringLiteral("Amy Lou"))};
    QFile file(folder.path() + QLatin1Char('/') + HighScoresFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(HighScoresFileBytes(table));
    file.close();

    state->InfoMode = ShowHighScores;
    InfoWindow info(*state, window.get());
    info.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(&Find<QLabel>(info, QStringLiteral("lblText")));
    ASSERT_EQ(face->childCount(), Places);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("Place 1, Ann, 120 points."));
    EXPECT_EQ(face->child(1)->text(QAccessible::Name), QStringLiteral("Place 2, Zed, 0 points."));
    EXPECT_EQ(face->child(2)->text(QAccessible::Name), QStringLiteral("Place 3, Amy Lou, 1 point."));
    for (int place = 4; place <= Places; ++place)
        EXPECT_EQ(face->child(place - 1)->text(QAccessible::Name),
                  QStringLiteral("Place %1, empty").arg(place));
}

// The roll-mode buttons are read as one group with its name, and Restore
// Defaults, which changes nothing where the focus is, says what it did.
TEST_F(Spoken, TheRollModesAreAGroupAndRestoreDefaultsSaysWhatItDid)
{
    Open();
    state->Options.NewMainColor = 0x0000FF;
    state->Options.NewNumberOfPlayers = 2;
    state->InfoMode = ShowOptions;
    InfoWindow options(*state, window.get());
    options.show();
    options.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
    for (const char* name : {"optHoldChecks", "optHoldButtons"}) {
        QAccessibleInterface* group =
            QAccessible::queryAccessibleInterface(&Find(options, QLatin1String(name)))->parent();
        ASSERT_NE(group, nullptr) << name;
        EXPECT_EQ(group->role(), QAccessible::Grouping) << name;
        EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Roll mode")) << name;
    }
    // Up and Down move between the modes, as Left and Right do.
    auto& together = Find<QAbstractButton>(options, QStringLiteral("optHoldChecks"));
    auto& alone = Find<QAbstractButton>(options, QStringLiteral("optHoldButtons"));
    together.setFocus(Qt::TabFocusReason);
    for (const auto& [key, to] : {std::pair{Qt::Key_Down, &alone}, std::pair{Qt::Key_Up, &together},
                                  std::pair{Qt::Key_Up, &alone}}) {
        // To the window's focus, whether the desktop keeps it active or not.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(options.focusWidget(), &press);
        EXPECT_EQ(options.focusWidget(), to);
        EXPECT_TRUE(to->isChecked());
    }
    options.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&options));

    Announcements heard(options.findChild<Announcer*>());
    auto& defaults = Find<QAbstractButton>(options, QStringLiteral("cmdDefaults"));
    defaults.setFocus();
    QTest::keyClick(&defaults, Qt::Key_Space);
    ASSERT_TRUE(heard.WaitFor(1));
    EXPECT_EQ(heard.Heard,
              std::vector<QString>{QStringLiteral(
                  "Defaults restored: dice rolled collectively, 4 players, program background dark "
                  "cyan, dice background dark cyan, text white. Close saves them.")});
    EXPECT_EQ(QApplication::focusWidget(), &defaults);
}

// A colour is named by the nearest of a few common names.
TEST(ColorName, IsTheNearestCommonName)
{
    const struct {
        Color Value;  // 0x00BBGGRR
        const char* Name;
    } cases[] = {
        {0x404000, "dark cyan"}, {0xFFFFFF, "white"},  {0x000000, "black"},
        {0x1E1E1E, "black"},     {0x0000FF, "red"},    {0xC80000, "blue"},
        {0x0AFAFA, "yellow"},    {0x808080, "grey"},   {0x00C800, "green"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorName(c.Value), QLatin1String(c.Name)) << std::hex << c.Value;
    EXPECT_EQ(SpokenColor(0x404000), QStringLiteral("dark cyan, red 0, green 64, blue 64"));
}

// The score card reads as a table: a row for each category and sum, in the
// order a player reads the card, a column for each player, and every cell
// with its row and column headers.
TEST_F(Spoken, TheScoreCardIsATableWhoseCellsCarryTheirHeaders)
{
    Open();
    PlayerCard card = state->Game.Card(1);
    card.Twos = "4";
    card.Chance = "22";
    card.TurnsLeft = 11;
    test::SetCard(state->Game, 1, card);
    window->UpdateMainForm(1);

    auto& scoreCard = Find<ScoreCard>(*window, QStringLiteral("scoreCard"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&scoreCard);
    ASSERT_EQ(face->role(), QAccessible::Table);
    QAccessibleTableInterface* table = face->tableInterface();
    ASSERT_NE(table, nullptr);
    const QStringList rows = {"ONES",           "TWOS",        "THREES",         "FOURS",
                              "FIVES",          "SIXES",       "UPPER SUBTOTAL", "SMALL STRAIGHT",
                              "LARGE STRAIGHT", "FULL HOUSE",  "3 OF A KIND",    "4 OF A KIND",
                              "QUINTOK!",       "CHANCE",      "LOWER SUBTOTAL", "TOTAL SCORE",
                              "TURNS LEFT"};
    ASSERT_EQ(table->rowCount(), rows.size());
    ASSERT_EQ(table->columnCount(), MaxPlayers);
    EXPECT_EQ(face->childCount(), rows.size() * MaxPlayers);

    const struct {
        int Row;
        int Column;
        const char* Spoken;
    } cells[] = {
        {1, 1, "TWOS, Player 2, 4"},        {1, 0, "TWOS, Player 1, open"},
        {6, 1, "UPPER SUBTOTAL, Player 2, 4"}, {13, 1, "CHANCE, Player 2, 22"},
        {14, 1, "LOWER SUBTOTAL, Player 2, 22"}, {15, 1, "TOTAL SCORE, Player 2, 26"},
        {16, 1, "TURNS LEFT, Player 2, 11"}, {16, 3, "TURNS LEFT, Player 4, 13"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.Spoken);
        QAccessibleInterface* cell = table->cellAt(c.Row, c.Column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QLatin1String(c.Spoken));
        EXPECT_EQ(cell->parent(), face);
        EXPECT_EQ(face->indexOfChild(cell), c.Row * MaxPlayers + c.Column);
        EXPECT_EQ(face->child(c.Row * MaxPlayers + c.Column), cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.Row);
        EXPECT_EQ(place->columnIndex(), c.Column);
        ASSERT_EQ(place->rowHeaderCells().size(), 1);
        EXPECT_EQ(place->rowHeaderCells()[0]->text(QAccessible::Name), rows[c.Row]);
        ASSERT_EQ(place->columnHeaderCells().size(), 1);
        EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name),
                  QStringLiteral("Player %1").arg(c.Column + 1));
        // Each cell is found where its label stands.
        EXPECT_EQ(face->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    }
    EXPECT_EQ(table->cellAt(rows.size(), 0), nullptr);
    EXPECT_EQ(table->cellAt(0, MaxPlayers), nullptr);
}

// Up on a roll button enters the card at the foot of that player's column;
// the arrows move from cell to cell and tell the screen reader which cell
// has the focus; Esc goes back to the roll button. Tab keeps to the buttons.
TEST_F(Spoken, TheArrowsWalkTheScoreCardAndEachCellTakesTheFocus)
{
    FrmMain& table = Open();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    auto& scoreCard = Find<ScoreCard>(*window, QStringLiteral("scoreCard"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&scoreCard);
    auto& roll = Find(*window, QStringLiteral("cmdRoller(2)"));
    roll.setFocus(Qt::TabFocusReason);

    const struct {
        Qt::Key Key;
        const char* Focused;  // the cell with the focus afterwards
    } steps[] = {
        {Qt::Key_Up, "TURNS LEFT, Player 3, 13"},   {Qt::Key_Up, "TOTAL SCORE, Player 3, 0"},
        {Qt::Key_Left, "TOTAL SCORE, Player 2, 0"}, {Qt::Key_Home, "ONES, Player 2, open"},
        {Qt::Key_Up, "ONES, Player 2, open"},       {Qt::Key_Right, "ONES, Player 3, open"},
        {Qt::Key_Down, "TWOS, Player 3, open"},     {Qt::Key_End, "TURNS LEFT, Player 3, 13"},
        {Qt::Key_Right, "TURNS LEFT, Player 4, 13"}, {Qt::Key_Right, "TURNS LEFT, Player 4, 13"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(static_cast<QWidget*>(nullptr), step.Key);
        ASSERT_EQ(QApplication::focusWidget(), &scoreCard) << step.Focused;
        QAccessibleInterface* focused = face->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name), QLatin1String(step.Focused));
        EXPECT_TRUE(focused->state().focused);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdRoller(3)"));
    EXPECT_EQ(face->focusChild(), nullptr);
}

// The standing key says where the player stands, on the score table for the
// focused player and in the dice roller for the player of the turn.
TEST_F(Spoken, TheStandingKeySaysTheOpenCategoriesTheSumsTheBonusAndTheTurnsLeft)
{
    FrmMain& table = Open();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    PlayerCard second = state->Game.Card(1);
    for (const Category c : {Category::Ones, Category::Twos, Category::Threes, Category::Fours,
                             Category::Fives, Category::Sixes, Category::SmallStraight,
                             Category::LargeStraight, Category::FullHouse,
                             Category::ThreeOfAKind, Category::FourOfAKind})
        CellOf(second, c) = "0";
    second.Sixes = "24";
    second.Fives = "20";
    second.Fours = "20";
    second.TurnsLeft = 2;
    test::SetCard(state->Game, 1, second);
    window->UpdateMainForm(1);
    PlayerCard third = state->Game.Card(2);
    third.Ones = "3";
    third.Chance = "17";
    third.TurnsLeft = 11;
    test::SetCard(state->Game, 2, third);
    window->UpdateMainForm(2);

    Announcements heard(table.centralWidget()->findChild<Announcer*>());
    Find(*window, QStringLiteral("cmdRoller(1)")).setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    Find(*window, QStringLiteral("cmdRoller(2)")).setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    // On the card, the player of the column.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(heard.WaitFor(3));
    const QString second_ = QStringLiteral(
        "Player 2. Open: QUINTOK, CHANCE. Upper subtotal 99, bonus won. Lower subtotal 0. "
        "Total 99. 2 turns left.");
    const QString third_ = QStringLiteral(
        "Player 3. Open: TWOS, THREES, FOURS, FIVES, SIXES, SMALL STRAIGHT, LARGE STRAIGHT, "
        "FULL HOUSE, 3 OF A KIND, 4 OF A KIND, QUINTOK. Upper subtotal 3, 60 short of the "
        "bonus. Lower subtotal 17. Total 20. 11 turns left.");
    EXPECT_EQ(heard.Heard, (std::vector<QString>{second_, third_, second_}));
}

// In the roller the standing key says where the player of the turn stands,
// whatever has the focus, the category box's text too.
TEST_F(Spoken, TheStandingKeyWorksInTheDiceRollerWhereverTheFocusIs)
{
    FrmMain& table = Open();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    PlayerCard third = state->Game.Card(2);
    third.Ones = "3";
    third.Chance = "17";
    third.TurnsLeft = 11;
    test::SetCard(state->Game, 2, third);
    const QString third_ = QStringLiteral(
        "Player 3. Open: TWOS, THREES, FOURS, FIVES, SIXES, SMALL STRAIGHT, LARGE STRAIGHT, "
        "FULL HOUSE, 3 OF A KIND, 4 OF A KIND, QUINTOK. Upper subtotal 3, 60 short of the "
        "bonus. Lower subtotal 17. Total 20. 11 turns left.");
    std::vector<QString> heard;
    playModal = [&heard](QDialog& roller) {
        roller.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&roller));
        Announcements inRoller(roller.findChild<Announcer*>());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        Find(roller, QStringLiteral("Combo1")).setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        EXPECT_TRUE(inRoller.WaitFor(2));
        heard = inRoller.Heard;
        EXPECT_EQ(Find<QComboBox>(roller, QStringLiteral("Combo1")).currentText(), QString());
        roller.close();
    };
    Find<QAbstractButton>(table, QStringLiteral("cmdRoller(2)")).click();
    EXPECT_EQ(heard, (std::vector<QString>{third_, third_}));
}

// The roller's buttons tell its quick keys.
TEST_F(Spoken, TheRollButtonsTellTheQuickKeys)
{
    Open();
    for (const bool collective : {true, false}) {
        state->Options.RollCollectively = collective;
        // A fresh turn each time round, on the card as it stands.
        ASSERT_TRUE(test::BeginTurnOn(state->Game, 0, state->Game.Card(0)));
        FrmRoller roller(*state, window.get());
        QWidget& button =
            Find(roller, collective ? QStringLiteral("cmdRollDice") : QStringLiteral("cmdRoll(2)"));
        const QString keys = SpokenDescription(button);
        EXPECT_TRUE(keys.contains(QStringLiteral("F2"))) << keys.toStdString();
        EXPECT_TRUE(keys.contains(QStringLiteral("1 to 5"))) << keys.toStdString();
        EXPECT_EQ(keys.contains(QStringLiteral("R rolls")), collective) << keys.toStdString();
    }
}

}  // namespace
}  // namespace quintok
