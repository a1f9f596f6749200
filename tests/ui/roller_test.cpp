// The dice roller window, driven through its controls on the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tests/support/game_setup.h"
#include "tests/support/scripted_random.h"
#include "ui/drawdie.h"
#include "ui/frmroller.h"
#include "ui/speech.h"
#include "ui/look.h"

namespace quintok {

namespace {

// How a turn ended, leaving its dice aside: the category scored, whether
// a bonus roll follows and whether a die was rolled at all.
struct Ending {
    std::optional<Category> Scored;
    bool BonusRoll = false;
    bool DiceRolled = true;

    bool operator==(const Ending&) const = default;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << (ending.Scored ? CategoryNames[static_cast<std::size_t>(*ending.Scored)]
                           : "nothing scored")
         << (ending.BonusRoll ? ", bonus roll" : "") << (ending.DiceRolled ? "" : ", no die rolled");
}

Ending EndingOf(const FrmRoller& roller)
{
    const TurnResult turn = roller.Result();
    return {turn.Scored, turn.BonusRoll, turn.DiceRolled};
}

using testing::ScriptedRandom;

const QString InvalidCategory = QStringLiteral("Please select a valid category.");
const QString SecondZeroQuintok = QStringLiteral(
    "You have already had one Quintok, thus you cannot take a zero for a quintok.  "
    "Please select another category.");

class Roller : public ::testing::Test {
protected:
    Roller() { InitializePlayer(card); }

    Prompts RecordingPrompts()
    {
        Prompts prompts;
        prompts.AskText = [](const QString&, const QString&, const QString&) {
            ADD_FAILURE() << "the roller asked for a text";
            return QString();
        };
        prompts.AskYesNo = [this](const QString& question) {
            questions.push_back(question);
            return answerYes;
        };
        prompts.ShowMessage = [this](const QString& message) { messages.push_back(message); };
        prompts.PickColor = [](Color) -> std::optional<Color> {
            ADD_FAILURE() << "the roller opened a colour picker";
            return std::nullopt;
        };
        prompts.RunModal = [](QDialog&) { ADD_FAILURE() << "the roller opened a window"; };
        return prompts;
    }

    FrmRoller& Open(bool collective)
    {
        state.Options.RollCollectively = collective;
        // The turn of the third player, on the card the test has set.
        roller.reset();
        EXPECT_TRUE(test::BeginTurnOn(state.Game, 2, card));
        roller = std::make_unique<FrmRoller>(state, nullptr);
        roller->show();
        return *roller;
    }

    // Opens the window as the active one, so that keys reach its focus.
    FrmRoller& OpenActive(bool collective)
    {
        Open(collective);
        roller->activateWindow();
        if (!QTest::qWaitForWindowActive(roller.get()))
            throw std::runtime_error("the roller never became active");
        return *roller;
    }

    // A key as the keyboard sends it: to an open drop-down list, otherwise
    // to whatever has the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    }

    template <typename T>
    T& Control(const QString& name)
    {
        T* control = roller->findChild<T*>(name);
        if (control == nullptr)
            throw std::runtime_error("no control " + name.toStdString());
        return *control;
    }
    template <typename T>
    T& Control(const char* name, int index)
    {
        return Control<T>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
    }
    QPushButton& RollDice() { return Control<QPushButton>(QStringLiteral("cmdRollDice")); }
    QPushButton& Submit() { return Control<QPushButton>(QStringLiteral("Command4")); }
    QComboBox& Categories() { return Control<QComboBox>(QStringLiteral("Combo1")); }
    QCheckBox& Hold(int i) { return Control<QCheckBox>("chkHold", i); }
    QPushButton& RollOne(int i) { return Control<QPushButton>("cmdRoll", i); }
    DiePicture& Picture(int i) { return Control<DiePicture>("picDice", i); }
    bool Shown(QWidget& w) { return w.isVisibleTo(roller.get()); }

    std::vector<int> PictureValues()
    {
        std::vector<int> values;
        for (int i = 0; i < 5; ++i)
            values.push_back(Picture(i).Value());
        return values;
    }
    std::vector<int> Dice()
    {
        const auto& dice = roller->Roller().Dice;
        return {dice.begin(), dice.end()};
    }
    void Choose(const QString& category)
    {
        const int index = Categories().findText(category, Qt::MatchExactly);
        ASSERT_GE(index, 0) << category.toStdString() << " is not in the list";
        Categories().setCurrentIndex(index);
    }

    // Records from now on what the open window puts before the screen reader.
    void Listen()
    {
        said.clear();
        auto* announcer = roller->findChild<Announcer*>();
        if (announcer == nullptr)
            throw std::runtime_error("the roller has no announcer");
        QObject::connect(announcer, &Announcer::Said, roller.get(),
                         [this](const QString& message) { said.push_back(message); });
    }

    QTemporaryDir folder;
    ScriptedRandom random;
    std::vector<QString> said;
    std::vector<QString> messages;
    std::vector<QString> questions;
    bool answerYes = true;  // the answer to the question before closing
    ProgramState state{folder.path() + QLatin1Char('/'), random, RecordingPrompts()};
    PlayerCard card;  // the card the next opening plays on
    std::unique_ptr<FrmRoller> roller;
};

// ----- opening -----

struct ModeCase {
    const char* name;
    bool collective;
};
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.name; }

class RollerOpening : public Roller, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RollerOpening, ShowsTheControlsOfItsModeWithFreshDiceAndAnEmptyCategoryBox)
{
    const bool collective = GetParam().collective;
    Open(collective);

    EXPECT_EQ(roller->objectName(), QStringLiteral("frmRoller"));
    EXPECT_EQ(roller->windowTitle(), QStringLiteral("Quintok! - Dice Roller for Player 3"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Shown(Hold(i)), collective) << i;
        EXPECT_FALSE(Hold(i).isChecked()) << i;
        EXPECT_EQ(Hold(i).text(), QStringLiteral("Hold"));
        EXPECT_EQ(Shown(RollOne(i)), !collective) << i;
        if (!collective) {
            EXPECT_EQ(RollOne(i).text(), QStringLiteral("Roll? (3)"));
        }
        EXPECT_TRUE(Shown(Picture(i)));
        EXPECT_EQ(Picture(i).Value(), 0);
    }
    EXPECT_EQ(Shown(RollDice()), collective);
    if (collective) {
        EXPECT_EQ(RollDice().text(), QStringLiteral("Roll Unheld Dice (3)"));
    }
    EXPECT_TRUE(Shown(Submit()));
    EXPECT_EQ(Submit().text(), QStringLiteral("Submit to Category"));
    EXPECT_TRUE(Shown(Categories()));
    EXPECT_TRUE(Categories().isEditable());
    EXPECT_EQ(Categories().currentText(), QString());
    EXPECT_EQ(roller->Roller().RollCollectively, collective);
}

TEST_P(RollerOpening, FocusRunsThroughTheShownControlsInOrder)
{
    const bool collective = GetParam().collective;
    Open(collective);
    roller->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(roller.get()));

    const auto focusName = [] {
        QWidget* w = QApplication::focusWidget();
        while (w != nullptr && w->objectName().isEmpty())
            w = w->parentWidget();  // the combo box's own text field
        return w ? w->objectName() : QString();
    };
    const QStringList expected =
        collective ? QStringList{"chkHold(0)", "chkHold(1)", "chkHold(2)", "chkHold(3)",
                                 "chkHold(4)", "cmdRollDice", "Combo1", "Command4", "chkHold(0)"}
                   : QStringList{"Combo1", "Command4", "cmdRoll(0)", "cmdRoll(1)", "cmdRoll(2)",
                                 "cmdRoll(3)", "cmdRoll(4)", "Combo1"};
    QWidget& first = collective ? static_cast<QWidget&>(Hold(0)) : Categories();
    first.setFocus(Qt::TabFocusReason);
    QStringList visited{focusName()};
    for (qsizetype step = 1; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    EXPECT_EQ(visited, expected);
}

INSTANTIATE_TEST_SUITE_P(BothModes, RollerOpening,
                         ::testing::Values(ModeCase{"Collective", true},
                                           ModeCase{"Individual", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Roller, CategoryListOffersTheOpenCategoriesOfTheCurrentCardInTableOrder)
{
    card.Twos = "6";
    card.FullHouse = "25";
    card.Quintok = "0";
    card.Chance = "";
    Open(true);

    QStringList items;
    for (int i = 0; i < Categories().count(); ++i)
        items << Categories().itemText(i);
    EXPECT_EQ(items, (QStringList{"ONES", "THREES", "FOURS", "FIVES", "SIXES", "SMALL STRAIGHT",
                                  "LARGE STRAIGHT", "3 OF A KIND", "4 OF A KIND", "CHANCE"}));
    EXPECT_EQ(Categories().currentText(), QString());
}

TEST_F(Roller, ControlsStandAtTheirPlacesInAClientAreaOf7590By1800Twips)
{
    Open(true);
    EXPECT_EQ(roller->size(), QSize(506, 120));

    struct Place {
        QString name;
        QRect twips;
    };
    std::vector<Place> places = {
        {"fraRoller", {120, 120, 7332, 1572}},
        {"cmdRollDice", {4680, 240, 2652, 372}},
        {"Combo1", {4680, 720, 2652, 288}},
        {"Command4", {5220, 1080, 1572, 372}},
    };
    for (int i = 0; i < 5; ++i) {
        places.push_back({QStringLiteral("picDice(%1)").arg(i), {900 * i, 120, 852, 852}});
        places.push_back({QStringLiteral("chkHold(%1)").arg(i), {900 * i, 1080, 852, 372}});
        places.push_back({QStringLiteral("cmdRoll(%1)").arg(i), {900 * i, 1080, 852, 372}});
    }
    for (const Place& place : places) {
        const QRect& t = place.twips;
        EXPECT_EQ(Control<QWidget>(place.name).geometry(),
                  TwipsRect(t.x(), t.y(), t.width(), t.height()))
            << place.name.toStdString();
    }
    // Everything but the frame sits inside the frame.
    for (const Place& place : places) {
        if (place.name != QStringLiteral("fraRoller")) {
            EXPECT_EQ(Control<QWidget>(place.name).parentWidget()->objectName(),
                      QStringLiteral("fraRoller"));
        }
    }
}

TEST_F(Roller, ColourSchemePaintsHoldBoxesWindowAndDiceButLeavesButtonsAlone)
{
    state.Options.MainColor = 0x206020;    // dark green
    state.Options.DiceColor = 0x2020C0;    // red
    state.Options.TextFGColor = 0x80FFFF;  // light yellow
    Open(true);

    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Hold(i).palette().color(QPalette::Window), ToQColor(0x206020));
        EXPECT_EQ(Hold(i).palette().color(QPalette::WindowText), ToQColor(0x80FFFF));
        EXPECT_TRUE(Hold(i).autoFillBackground());
    }
    const QPalette standard = QApplication::palette();
    for (QWidget* w : {static_cast<QWidget*>(&RollDice()), static_cast<QWidget*>(&Submit()),
                       static_cast<QWidget*>(&Categories())}) {
        EXPECT_EQ(w->palette().color(QPalette::Button), standard.color(QPalette::Button));
        EXPECT_EQ(w->palette().color(QPalette::ButtonText), standard.color(QPalette::ButtonText));
        EXPECT_EQ(w->palette().color(QPalette::Base), standard.color(QPalette::Base));
    }

    // What actually shows: window margin and frame in the main colour, the
    // five empty dice in the dice colour, the hold box behind its text too.
    const QImage shot = roller->grab().toImage();
    EXPECT_EQ(shot.pixelColor(3, 3), ToQColor(0x206020));          // window margin
    EXPECT_EQ(shot.pixelColor(8 + 300, 8 + 4), ToQColor(0x206020));  // frame, left of the roll button
    for (int i = 0; i < 5; ++i) {
        const QPoint middle = Picture(i).mapTo(roller.get(), Picture(i).rect().center());
        EXPECT_EQ(shot.pixelColor(middle), ToQColor(0x2020C0)) << i;
        const QPoint holdRight = Hold(i).mapTo(roller.get(), QPoint(Hold(i).width() - 2, 2));
        EXPECT_EQ(shot.pixelColor(holdRight), ToQColor(0x206020)) << i;
    }
}

// ----- rolling -----

TEST_F(Roller, CollectiveRollsKeepHeldDiceAndTheLastRollRemovesTheButton)
{
    Open(true);
    random.QueueFaces({3, 1, 4, 1, 5});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    EXPECT_EQ(Dice(), (std::vector<int>{3, 1, 4, 1, 5}));
    EXPECT_EQ(PictureValues(), Dice());
    EXPECT_EQ(RollDice().text(), QStringLiteral("Roll Unheld Dice (2)"));

    QTest::mouseClick(&Hold(0), Qt::LeftButton);
    QTest::mouseClick(&Hold(4), Qt::LeftButton);
    EXPECT_EQ(roller->Roller().HoldFlags, (std::array<bool, 5>{true, false, false, false, true}));
    random.QueueFaces({6, 6, 6, 6, 6});  // all five are drawn; the held ones keep their value
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    EXPECT_EQ(Dice(), (std::vector<int>{3, 6, 6, 6, 5}));
    EXPECT_EQ(PictureValues(), Dice());
    EXPECT_EQ(RollDice().text(), QStringLiteral("Roll Unheld Dice (1)"));
    EXPECT_TRUE(Shown(RollDice()));

    QTest::mouseClick(&Hold(4), Qt::LeftButton);
    QTest::mouseClick(&Hold(2), Qt::LeftButton);
    random.QueueFaces({2, 2, 2, 2, 2});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    EXPECT_EQ(Dice(), (std::vector<int>{3, 2, 6, 2, 2}));
    EXPECT_EQ(PictureValues(), Dice());
    EXPECT_FALSE(Shown(RollDice()));

    // A click near the edge of a hold box's place counts too.
    QTest::mouseClick(&Hold(3), Qt::LeftButton, {}, QPoint(Hold(3).width() - 2, 1));
    EXPECT_TRUE(roller->Roller().HoldFlags[3]);
    QTest::mouseClick(&Hold(3), Qt::LeftButton, {}, QPoint(Hold(3).width() - 2, 1));

    // After the last roll the hold boxes still show and still change the flags.
    QTest::mouseClick(&Hold(1), Qt::LeftButton);
    QTest::mouseClick(&Hold(0), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Shown(Hold(i)));
    EXPECT_EQ(roller->Roller().HoldFlags, (std::array<bool, 5>{false, true, true, false, false}));
    EXPECT_EQ(Dice(), (std::vector<int>{3, 2, 6, 2, 2}));
    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_TRUE(roller->isVisible());
}

TEST_F(Roller, AClickOnARolledDieWorksItsHoldBoxAndTheNextRollKeepsIt)
{
    Open(true);
    // Before the first roll a die has no face, and a click on it holds nothing.
    QTest::mouseClick(&Picture(1), Qt::LeftButton);
    EXPECT_FALSE(Hold(1).isChecked());
    EXPECT_EQ(roller->Roller().HoldFlags, (std::array<bool, 5>{}));

    random.QueueFaces({3, 1, 4, 1, 5});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    QTest::mouseClick(&Picture(2), Qt::LeftButton);
    QTest::mouseClick(&Picture(4), Qt::LeftButton);
    QTest::mouseClick(&Picture(0), Qt::LeftButton);
    QTest::mouseClick(&Picture(0), Qt::LeftButton);  // and a second click lets it go
    QTest::mouseClick(&Picture(3), Qt::RightButton);  // only the left button holds
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Hold(i).isChecked(), i == 2 || i == 4) << i;
    EXPECT_EQ(roller->Roller().HoldFlags, (std::array<bool, 5>{false, false, true, false, true}));

    random.QueueFaces({6, 6, 6, 6, 6});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    EXPECT_EQ(Dice(), (std::vector<int>{6, 6, 4, 6, 5}));
    EXPECT_EQ(PictureValues(), Dice());

    // The box and the die work the same hold.
    QTest::mouseClick(&Hold(2), Qt::LeftButton);
    EXPECT_FALSE(roller->Roller().HoldFlags[2]);
    QTest::mouseClick(&Picture(2), Qt::LeftButton);
    EXPECT_TRUE(Hold(2).isChecked());
    EXPECT_TRUE(roller->Roller().HoldFlags[2]);
    EXPECT_EQ(random.Pending(), 0u);
}

TEST_F(Roller, AClickOnADieHoldsNothingWhenEachDieRollsOnItsOwn)
{
    Open(false);
    random.QueueFaces({4});
    QTest::mouseClick(&RollOne(0), Qt::LeftButton);
    QTest::mouseClick(&Picture(0), Qt::LeftButton);
    QTest::mouseClick(&Picture(1), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Hold(i).isChecked()) << i;
    EXPECT_EQ(roller->Roller().HoldFlags, (std::array<bool, 5>{}));

    random.QueueFaces({2});
    QTest::mouseClick(&RollOne(0), Qt::LeftButton);
    EXPECT_EQ(Dice(), (std::vector<int>{2, 0, 0, 0, 0}));
}

TEST_F(Roller, IndividualRollsCountDownPerDieAndTheThirdHidesOnlyThatButton)
{
    Open(false);
    const std::vector<std::pair<int, QString>> steps = {
        {4, "Roll? (2)"}, {2, "Roll? (1)"}, {6, "No Rolls"}};
    for (const auto& [face, caption] : steps) {
        random.QueueFaces({face});
        QTest::mouseClick(&RollOne(1), Qt::LeftButton);
        EXPECT_EQ(Dice(), (std::vector<int>{0, face, 0, 0, 0}));
        EXPECT_EQ(PictureValues(), Dice());
        EXPECT_EQ(RollOne(1).text(), caption);
    }
    EXPECT_FALSE(Shown(RollOne(1)));
    for (int i : {0, 2, 3, 4}) {
        EXPECT_TRUE(Shown(RollOne(i))) << i;
        EXPECT_EQ(RollOne(i).text(), QStringLiteral("Roll? (3)"));
    }

    random.QueueFaces({5});
    QTest::mouseClick(&RollOne(3), Qt::LeftButton);
    EXPECT_EQ(Dice(), (std::vector<int>{0, 6, 0, 5, 0}));
    EXPECT_EQ(RollOne(3).text(), QStringLiteral("Roll? (2)"));
    EXPECT_EQ(PictureValues(), Dice());
}

// ----- keys -----

struct EnterCase {
    const char* name;
    bool collective;
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int draws;     // dice the key rolls
    bool message;  // whether it submits (an empty box, so refused)
};
void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }

class RollerEnter : public Roller, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(RollerEnter, PressesTheFocusedButtonOnceAndNothingElse)
{
    const EnterCase& c = GetParam();
    OpenActive(c.collective);
    Control<QWidget>(QLatin1String(c.focus)).setFocus(Qt::TabFocusReason);
    random.QueueFaces(std::vector<int>(static_cast<std::size_t>(c.draws), 4));

    Press(c.key, c.modifiers);
    // Holding the key down repeats it; the repeats press nothing more.
    QKeyEvent repeat(QEvent::KeyPress, c.key, c.modifiers, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);

    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_EQ(roller->Roller().RollsLeft, c.collective ? 3 - (c.draws > 0) : 3);
    EXPECT_EQ(messages.size(), c.message ? 1u : 0u);
    EXPECT_EQ(roller->Roller().HoldFlags, (std::array<bool, 5>{}));
    EXPECT_TRUE(roller->isVisible());
    EXPECT_EQ(roller->Card().TurnsLeft, 13);
    if (!c.collective) {
        EXPECT_EQ(RollOne(2).text(), QStringLiteral("Roll? (2)"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FocusedControls, RollerEnter,
    ::testing::Values(
        EnterCase{"ReturnOnRollUnheldDice", true, "cmdRollDice", Qt::Key_Return, Qt::NoModifier, 5, false},
        EnterCase{"KeypadEnterOnRollUnheldDice", true, "cmdRollDice", Qt::Key_Enter, Qt::KeypadModifier, 5, false},
        EnterCase{"ReturnOnTheRollButtonOfDie3", false, "cmdRoll(2)", Qt::Key_Return, Qt::NoModifier, 1, false},
        EnterCase{"KeypadEnterOnSubmit", true, "Command4", Qt::Key_Enter, Qt::KeypadModifier, 0, true},
        EnterCase{"ReturnOnAHoldBoxPressesNothing", true, "chkHold(1)", Qt::Key_Return, Qt::NoModifier, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Roller, EnterInTheCategoryBoxSubmitsItsText)
{
    OpenActive(true);
    random.QueueFaces({3, 2, 3, 2, 3});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    Categories().setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("FULL HOUSE"));
    Press(Qt::Key_Return);

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(roller->Card().FullHouse, "25");
    EXPECT_EQ(EndingOf(*roller), (Ending{Category::FullHouse, false}));
    EXPECT_FALSE(roller->isVisible());
}

// Dice that were never rolled are not submitted: the stray keys Space, Down,
// Return on the category box, where an individual roller opens, used to
// score ONES 0.
TEST_F(Roller, SubmittingBeforeTheFirstRollIsRefusedAndCostsNothing)
{
    for (const bool collective : {true, false}) {
        SCOPED_TRACE(collective ? "collective" : "individual");
        messages.clear();
        InitializePlayer(card);
        OpenActive(collective);
        Categories().setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        Press(Qt::Key_Return);
        QTest::mouseClick(&Submit(), Qt::LeftButton);
        EXPECT_EQ(messages, std::vector<QString>(3, RollFirstMessage));
        EXPECT_TRUE(roller->isVisible());
        EXPECT_EQ(roller->Card().Ones, "");
        EXPECT_EQ(roller->Card().TurnsLeft, 13);

        // One die rolled is enough to submit.
        random.QueueFaces(collective ? std::vector<int>{1, 1, 1, 1, 1} : std::vector<int>{1});
        QTest::mouseClick(collective ? static_cast<QWidget*>(&RollDice()) : &RollOne(0),
                          Qt::LeftButton);
        Choose(QStringLiteral("ONES"));
        QTest::mouseClick(&Submit(), Qt::LeftButton);
        EXPECT_FALSE(roller->isVisible());
        EXPECT_EQ(roller->Card().Ones, collective ? "5" : "1");
        EXPECT_EQ(EndingOf(*roller), (Ending{Category::Ones, false}));
    }
}

// Once a die is rolled, the close box asks whether to end the turn with
// nothing scored; No keeps the window and the turn, Yes ends the turn as
// closing always has. Before the first roll the turn has not begun: the
// window closes without a question, and the turn it hands on costs nothing.
TEST_F(Roller, TheCloseBoxAsksFirstOnceADieIsRolledAndNoKeepsTheWindowAndTheTurn)
{
    const struct {
        const char* Name;
        bool Rolled;
        bool Yes;
    } cases[] = {
        {"rolled, No", true, false},
        {"rolled, Yes", true, true},
        {"not rolled", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        questions.clear();
        answerYes = c.Yes;
        InitializePlayer(card);
        Open(true);
        if (c.Rolled) {
            random.QueueFaces({1, 2, 3, 4, 5});
            QTest::mouseClick(&RollDice(), Qt::LeftButton);
        }
        roller->close();
        EXPECT_EQ(questions, c.Rolled ? std::vector<QString>{EndTurnQuestion}
                                      : std::vector<QString>{});
        EXPECT_EQ(roller->isVisible(), c.Rolled && !c.Yes);
        // The roller charges nothing itself; closed, it hands on a turn that
        // scored nothing, which the game charges once a die was rolled.
        EXPECT_EQ(roller->Card().TurnsLeft, 13);
        EXPECT_EQ(EndingOf(*roller), (Ending{std::nullopt, false, c.Rolled}));
        if (roller->isVisible())
            roller->hide();
    }
    // The question says what closing costs and how the turn can end instead.
    EXPECT_TRUE(EndTurnQuestion.contains(QStringLiteral("costs the turn")));
    EXPECT_TRUE(EndTurnQuestion.contains(QStringLiteral("submit them to a category")));
}

// What the category box makes of a typed text: the open category it names
// in any case, with or without its "!"; anything else stays as typed.
TEST(CategoryForTyped, MatchesAnOpenNameIgnoringCaseAndOneTrailingBang)
{
    const QStringList open = {"ONES", "SIXES", "SMALL STRAIGHT", "QUINTOK", "CHANCE"};
    const struct {
        const char* Typed;
        const char* Submitted;
    } cases[] = {
        {"small straight", "SMALL STRAIGHT"}, {"Sixes", "SIXES"}, {"QUINTOK!", "QUINTOK"},
        {"quintok", "QUINTOK"},              {"CHANCE", "CHANCE"}, {"CHANCE!!", "CHANCE!!"},
        {"TWOS", "TWOS"},                    {"sevens", "sevens"}, {"", ""},
        {"SMALL", "SMALL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CategoryForTyped(QLatin1String(c.Typed), open), QLatin1String(c.Submitted))
            << c.Typed;
}

// Typing completes the open category as the card spells it, whatever the
// case of the keys; the completed part is selected, so the next key
// replaces it, and a text that names nothing stays as typed.
TEST_F(Roller, TheCategoryBoxCompletesWhatIsTypedAndSubmitsItAsTheCardSpellsIt)
{
    card.Sixes = "18";
    OpenActive(true);
    const struct {
        const char* Keys;
        const char* Shown;
    } cases[] = {
        {"s", "SMALL STRAIGHT"}, {"sm", "SMALL STRAIGHT"}, {"c", "CHANCE"},
        {"3", "3 OF A KIND"},    {"quintok!", "quintok!"}, {"sevens", "sevens"},
        {"Six", "Six"},
        // No name begins with it: a word inside one does, the first in the list.
        {"k", "3 OF A KIND"},    {"of a k", "3 OF A KIND"}, {"house", "FULL HOUSE"},
        {"st", "SMALL STRAIGHT"}, {"kx", "kx"},           {"ind", "ind"},
        // Backspace takes away the part offered, and then a letter typed;
        // neither completes anew.
        {"fu\b", "fu"},          {"fu\b\b", "f"},
    };
    for (const auto& c : cases) {
        Categories().setFocus(Qt::TabFocusReason);
        Categories().lineEdit()->clear();
        QTest::keyClicks(Categories().lineEdit(), QLatin1String(c.Keys));
        EXPECT_EQ(Categories().currentText(), QLatin1String(c.Shown)) << c.Keys;
    }

    random.QueueFaces({6, 2, 3, 4, 5});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    Categories().setFocus(Qt::TabFocusReason);
    Categories().lineEdit()->clear();
    QTest::keyClicks(Categories().lineEdit(), QStringLiteral("small straight"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(roller->Card().SmallStraight, "30");
    EXPECT_EQ(roller->Result().Scored, Category::SmallStraight);
}

// The two categories that begin with a digit, which outside the box holds
// a die, are reached by a letter: K offers the first open one, and Down in
// the box the next open category of the list.
TEST_F(Roller, KAndDownReachTheCategoriesThatBeginWithADigit)
{
    using Cell = std::string PlayerCard::*;
    const struct {
        const char* Name;
        Cell Scored;  // a category scored before the turn, or none
        std::vector<Qt::Key> Keys;
        Cell Into;    // where the dice 4, 4, 4, 4, 2 go
        const char* Score;
    } cases[] = {
        {"K", nullptr, {Qt::Key_K}, &PlayerCard::ThreeOfAKind, "18"},
        {"K, Down", nullptr, {Qt::Key_K, Qt::Key_Down}, &PlayerCard::FourOfAKind, "18"},
        {"K, 3 scored", &PlayerCard::ThreeOfAKind, {Qt::Key_K}, &PlayerCard::FourOfAKind, "18"},
        {"K, Down, 4 scored", &PlayerCard::FourOfAKind, {Qt::Key_K, Qt::Key_Down},
         &PlayerCard::Quintok, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        InitializePlayer(card);
        if (c.Scored != nullptr)
            card.*c.Scored = "7";
        OpenActive(true);
        random.QueueFaces({4, 4, 4, 4, 2});
        Press(Qt::Key_R);  // the focus stays on the first hold box
        for (const Qt::Key key : c.Keys)
            Press(key);
        Press(Qt::Key_Return);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(roller->isVisible());
        EXPECT_EQ(roller->Card().*c.Into, c.Score);
    }
}

// The quick keys under the dice, each said once: a hold with its face, a
// roll with the held dice, a category typed (the focus staying where it is)
// with what it would score, Down to the next, F3 the best first.
TEST_F(Roller, TheQuickKeysSayHoldsWithTheirFacesAndEachCompletionOnceWithItsScore)
{
    OpenActive(true);
    QWidget* focus = &Hold(0);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    std::vector<QString> heard;
    QObject::connect(roller->findChild<Announcer*>(), &Announcer::Said, roller.get(),
                     [&heard](const QString& message) { heard.push_back(message); });
    const struct {
        Qt::Key Key;
        std::vector<int> Faces;  // drawn by the key
        const char* Said;
    } steps[] = {
        {Qt::Key_R, {2, 3, 4, 6, 6}, "Dice: 2, 3, 4, 6, 6. 2 rolls left."},
        {Qt::Key_3, {}, "Held die 3, a 4."},
        {Qt::Key_5, {}, "Held die 5, a 6."},
        {Qt::Key_5, {}, "Released die 5, a 6."},
        // Every die draws; the held one keeps its face.
        {Qt::Key_R, {6, 6, 6, 6, 1}, "Dice: 6, 6, 4 held, 6, 1. 1 roll left."},
        {Qt::Key_F, {}, "FOURS, 4"},
        {Qt::Key_U, {}, "FULL HOUSE, 0"},
        {Qt::Key_Down, {}, "3 OF A KIND, 23"},
        {Qt::Key_F3, {},
         "3 OF A KIND 23, CHANCE 23, SIXES 18, FOURS 4, ONES 1, TWOS 0, THREES 0, FIVES 0, "
         "SMALL STRAIGHT 0, LARGE STRAIGHT 0, FULL HOUSE 0, 4 OF A KIND 0, QUINTOK 0."},
    };
    std::vector<QString> expected;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Said);
        random.QueueFaces(step.Faces);
        Press(step.Key);
        expected.push_back(QLatin1String(step.Said));
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() >= expected.size(); }, 5000));
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(Categories().currentText(), QStringLiteral("3 OF A KIND"));
    // Enter submits what was typed.
    Press(Qt::Key_Return);
    EXPECT_EQ(roller->Card().ThreeOfAKind, "23");
}

// After a refusal the focus goes back under the dice, where R rolls and a
// letter starts the category anew rather than running on from the text
// refused ("sevensTWOS").
TEST_F(Roller, ARefusalPutsTheFocusUnderTheDiceAndTheNextLettersStartAnew)
{
    OpenActive(true);
    random.QueueFaces({2, 2, 3, 4, 5});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    Categories().setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Categories().lineEdit(), QStringLiteral("sevens"));
    Press(Qt::Key_Return);
    ASSERT_EQ(messages, std::vector<QString>{InvalidCategory});
    EXPECT_EQ(QApplication::focusWidget(), &Hold(0));
    EXPECT_EQ(Categories().currentText(), QStringLiteral("sevens"));
    Press(Qt::Key_T);
    Press(Qt::Key_W);
    EXPECT_EQ(Categories().currentText(), QStringLiteral("TWOS"));
    Press(Qt::Key_Return);
    EXPECT_EQ(roller->Card().Twos, "4");
}

// The quick keys, wherever the focus is but in the category box's text:
// 1 to 5 hold the dice (or roll them, one by one), R rolls, and a letter
// starts the category.
TEST_F(Roller, QuickKeysHoldRollAndStartTheCategoryAwayFromTheCategoryBox)
{
    OpenActive(true);
    ASSERT_EQ(QApplication::focusWidget(), &Hold(0));
    random.QueueFaces({3, 5, 3, 1, 2});
    Press(Qt::Key_R);
    EXPECT_EQ(Dice(), (std::vector<int>{3, 5, 3, 1, 2}));
    Press(Qt::Key_1);
    Press(Qt::Key_3);
    Press(Qt::Key_2);
    Press(Qt::Key_2);  // released again
    EXPECT_TRUE(Hold(0).isChecked());
    EXPECT_FALSE(Hold(1).isChecked());
    EXPECT_TRUE(Hold(2).isChecked());
    random.QueueFaces({6, 3, 6, 3, 3});  // every die draws; the held ones keep their faces
    Press(Qt::Key_R);
    EXPECT_EQ(Dice(), (std::vector<int>{3, 3, 3, 3, 3}));
    EXPECT_EQ(RollDice().text(), QStringLiteral("Roll Unheld Dice (1)"));

    // A letter types the category while the focus stays under the dice;
    // while a category is typed R is a letter too.
    Press(Qt::Key_T);
    EXPECT_EQ(QApplication::focusWidget(), &Hold(0));
    EXPECT_EQ(Categories().currentText(), QStringLiteral("TWOS"));
    Press(Qt::Key_H);
    Press(Qt::Key_R);
    EXPECT_EQ(Categories().currentText(), QStringLiteral("THREES"));
    EXPECT_EQ(RollDice().text(), QStringLiteral("Roll Unheld Dice (1)"));

    // In the box, the same keys are text.
    Categories().setFocus(Qt::TabFocusReason);
    Categories().lineEdit()->clear();
    QTest::keyClicks(Categories().lineEdit(), QStringLiteral("r2"));
    EXPECT_EQ(Categories().currentText(), QStringLiteral("r2"));
    EXPECT_FALSE(Hold(1).isChecked());
    EXPECT_EQ(RollDice().text(), QStringLiteral("Roll Unheld Dice (1)"));
    Categories().lineEdit()->clear();
    QTest::keyClicks(Categories().lineEdit(), QStringLiteral("q"));
    Press(Qt::Key_Return);
    EXPECT_EQ(roller->Card().Quintok, "50");

    // Dice rolled one by one: the digit rolls its die.
    InitializePlayer(card);
    OpenActive(false);
    Submit().setFocus(Qt::TabFocusReason);  // the box, where it opens, takes digits as text
    random.QueueFaces({4, 6});
    Press(Qt::Key_4);
    Press(Qt::Key_4);
    Press(Qt::Key_R);  // no collective roll here
    EXPECT_EQ(Dice(), (std::vector<int>{0, 0, 0, 6, 0}));
    EXPECT_EQ(RollOne(3).text(), QStringLiteral("Roll? (1)"));
    EXPECT_EQ(random.Pending(), 0u);
}

// Each digit works its own die and no other: its hold box, said aloud, when
// the dice roll together; its roll button when each die rolls on its own.
TEST_F(Roller, EachDigitFromOneToFiveWorksItsOwnDieInBothRollModes)
{
    for (const bool collective : {true, false}) {
        for (int die = 0; die < 5; ++die) {
            SCOPED_TRACE(std::string(collective ? "together" : "one by one") + ", key " +
                         std::to_string(die + 1));
            InitializePlayer(card);
            OpenActive(collective);
            Submit().setFocus(Qt::TabFocusReason);  // away from the category box's text
            const auto digit = static_cast<Qt::Key>(Qt::Key_1 + die);
            if (collective) {
                random.QueueFaces({1, 2, 3, 4, 5});
                Press(Qt::Key_R);
                Listen();
                Press(digit);
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(Hold(i).isChecked(), i == die) << "hold box " << i + 1;
                Press(digit);
                EXPECT_FALSE(Hold(die).isChecked());
                const QString number = QString::number(die + 1);
                // The dice show 1 to 5, so die n shows n.
                EXPECT_EQ(said, (std::vector<QString>{"Held die " + number + ", a " + number + ".",
                                                      "Released die " + number + ", a " + number + "."}));
            } else {
                random.QueueFaces({6});
                Press(digit);
                std::vector<int> expected(5, 0);
                expected[die] = 6;
                EXPECT_EQ(Dice(), expected);
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(RollOne(i).text(), i == die ? "Roll? (2)" : "Roll? (3)") << i + 1;
            }
            EXPECT_EQ(random.Pending(), 0u);
        }
    }
}

// R rolls the dice that roll together and, once they have no rolls left,
// says so; where each die rolls on its own R neither rolls nor says anything,
// whatever rolls the dice have left.
TEST_F(Roller, RSaysNoRollsLeftOnlyWhenTheDiceRollingTogetherHaveNone)
{
    const struct {
        const char* Name;
        bool Collective;
        int RollsFirst;  // rolls of all dice, or of die 2 alone, before R
        std::vector<QString> Said;
    } cases[] = {
        {"together, no rolls left", true, 3, {QStringLiteral("No rolls left.")}},
        {"one by one, every die with its rolls", false, 0, {}},
        {"one by one, die 2 rolled out", false, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        InitializePlayer(card);
        OpenActive(c.Collective);
        for (int roll = 0; roll < c.RollsFirst; ++roll) {
            random.QueueFaces(c.Collective ? std::vector<int>{2, 3, 4, 5, 6} : std::vector<int>{4});
            QTest::mouseClick(c.Collective ? &RollDice() : &RollOne(1), Qt::LeftButton);
        }
        Submit().setFocus(Qt::TabFocusReason);  // away from the category box's text
        const std::vector<int> before = Dice();
        Listen();
        Press(Qt::Key_R);
        QCoreApplication::processEvents();
        EXPECT_EQ(said, c.Said);
        EXPECT_EQ(Dice(), before);
        EXPECT_TRUE(roller->isVisible());
    }
}

// Once a die is rolled, Esc would cost the turn: it closes nothing, wherever
// the focus is. Before the first roll the turn has not begun, and Esc
// closes the window at no cost.
TEST_F(Roller, EscapeNeitherClosesTheRollerNorCostsATurnWhereverTheFocusIs)
{
    for (const bool collective : {true, false}) {
        SCOPED_TRACE(collective ? "collective" : "individual");
        OpenActive(collective);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(roller->isVisible()) << "kept open before the first roll";
        EXPECT_FALSE(roller->Result().DiceRolled);

        OpenActive(collective);
        random.QueueFaces(collective ? std::vector<int>{2, 2, 2, 2, 2} : std::vector<int>{2});
        if (collective)
            QTest::mouseClick(&RollDice(), Qt::LeftButton);
        else
            QTest::mouseClick(&RollOne(0), Qt::LeftButton);
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        int stops = 0;
        do {
            Press(Qt::Key_Escape);
            ASSERT_TRUE(roller->isVisible())
                << "closed from " << QApplication::focusWidget()->objectName().toStdString();
            Press(Qt::Key_Tab);
        } while (QApplication::focusWidget() != first && ++stops < 20);
        EXPECT_GE(stops, 3) << "the focus went round too few controls";
        EXPECT_EQ(roller->Card().TurnsLeft, 13);
    }
}

TEST_F(Roller, EscapeStillClosesAnOpenCategoryListAndOnlyThat)
{
    OpenActive(true);
    Categories().setFocus(Qt::TabFocusReason);
    Categories().showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Categories().view()->window()));
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);

    Press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(Categories().view()->isVisible());
    EXPECT_TRUE(roller->isVisible());
    EXPECT_EQ(roller->Card().TurnsLeft, 13);
}

// ----- submitting -----

struct RefusalCase {
    const char* name;
    std::string quintokCell;
    QString typed;
    QString message;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RollerRefusal : public Roller, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RollerRefusal, ShowsTheMessageKeepsTheWindowOpenAndShowsTheDiceSorted)
{
    const RefusalCase& c = GetParam();
    card.Quintok = c.quintokCell;
    Open(true);
    const int listed = Categories().count();
    random.QueueFaces({5, 3, 6, 1, 2});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    QTest::mouseClick(&Hold(0), Qt::LeftButton);

    // A text that names no open category is submitted as typed, and the
    // Enter that submits it adds nothing to the list.
    const PlayerCard before = roller->Card();
    QTest::keyClicks(Categories().lineEdit(), c.typed);
    QTest::keyClick(Categories().lineEdit(), Qt::Key_Return);
    EXPECT_EQ(messages, std::vector<QString>{c.message});
    EXPECT_TRUE(roller->isVisible());
    EXPECT_EQ(roller->Card(), before);
    EXPECT_EQ(Categories().currentText(), c.typed);
    EXPECT_EQ(Categories().count(), listed);
    EXPECT_EQ(Dice(), (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(PictureValues(), Dice());
    EXPECT_EQ(RollDice().text(), QStringLiteral("Roll Unheld Dice (2)"));
    // The held 5 moved to the fourth place, and its tick with it.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Hold(i).isChecked(), i == 3) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RollerRefusal,
    ::testing::Values(RefusalCase{"NoSuchName", "", "sevens", InvalidCategory},
                      RefusalCase{"TwoBangs", "", "CHANCE!!", InvalidCategory},
                      RefusalCase{"SecondQuintokAsZero", "50", "QUINTOK", SecondZeroQuintok}),
    [](const auto& info) { return std::string(info.param.name); });

// The player holds the two 4s among 2, 4, 1, 4, 6; a refused submission
// sorts them to the middle, and the holds go with them.
TEST_F(Roller, HeldFoursStayHeldWhenARefusedSubmissionSortsThem)
{
    Open(true);
    random.QueueFaces({2, 4, 1, 4, 6});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    QTest::mouseClick(&Hold(1), Qt::LeftButton);
    QTest::mouseClick(&Hold(3), Qt::LeftButton);
    QTest::keyClicks(Categories().lineEdit(), QStringLiteral("fourteen"));
    QTest::mouseClick(&Submit(), Qt::LeftButton);

    ASSERT_EQ(messages, std::vector<QString>{InvalidCategory});
    EXPECT_EQ(Dice(), (std::vector<int>{1, 2, 4, 4, 6}));
    EXPECT_EQ(PictureValues(), Dice());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Hold(i).isChecked(), i == 2 || i == 3) << i;

    random.QueueFaces({5, 5, 5, 5, 5});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    EXPECT_EQ(Dice(), (std::vector<int>{5, 5, 4, 4, 5}));
    EXPECT_EQ(PictureValues(), Dice());
}

// In individual mode the 4s are "kept" by rolling them out: their buttons are
// gone. After the sort the buttons under the dice still count each die's own rolls.
TEST_F(Roller, EveryDieKeepsItsOwnRollsWhenARefusedSubmissionSortsThem)
{
    Open(false);
    const std::vector<std::pair<int, std::vector<int>>> rolls = {
        {0, {2}}, {1, {6, 3, 4}}, {2, {1}}, {3, {5, 2, 4}}, {4, {3, 6}}};
    for (const auto& [die, faces] : rolls) {
        for (int face : faces) {
            random.QueueFaces({face});
            QTest::mouseClick(&RollOne(die), Qt::LeftButton);
        }
    }
    ASSERT_EQ(Dice(), (std::vector<int>{2, 4, 1, 4, 6}));
    QTest::keyClicks(Categories().lineEdit(), QStringLiteral("fourteen"));
    QTest::mouseClick(&Submit(), Qt::LeftButton);

    ASSERT_EQ(messages, std::vector<QString>{InvalidCategory});
    EXPECT_EQ(Dice(), (std::vector<int>{1, 2, 4, 4, 6}));
    EXPECT_EQ(PictureValues(), Dice());
    const QString captions[] = {"Roll? (2)", "Roll? (2)", "No Rolls", "No Rolls", "Roll? (1)"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(RollOne(i).text(), captions[i]) << i;
        EXPECT_EQ(Shown(RollOne(i)), i != 2 && i != 3) << i;
    }

    random.QueueFaces({6, 6, 6});
    for (int i : {0, 1, 4})
        QTest::mouseClick(&RollOne(i), Qt::LeftButton);
    EXPECT_EQ(Dice(), (std::vector<int>{6, 6, 4, 4, 6}));
    EXPECT_EQ(PictureValues(), Dice());
    EXPECT_FALSE(Shown(RollOne(4)));
}

TEST_F(Roller, AcceptedSubmissionWritesTheCellClosesAndHandsOnTheCategoryScored)
{
    Open(true);
    random.QueueFaces({3, 2, 3, 2, 3});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    Choose(QStringLiteral("FULL HOUSE"));
    QTest::mouseClick(&Submit(), Qt::LeftButton);

    EXPECT_EQ(roller->Card().FullHouse, "25");
    EXPECT_EQ(EndingOf(*roller), (Ending{Category::FullHouse, false}));
    // The dice go on as they were scored, sorted.
    EXPECT_EQ(roller->Result().Dice, (DiceValues{2, 2, 3, 3, 3}));
    // The game charges the turn; the roller leaves the count alone.
    EXPECT_EQ(roller->Card().TurnsLeft, 13);
    EXPECT_FALSE(roller->isVisible());
    EXPECT_EQ(roller->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Roller, ExtraQuintokSetsTheBonusRollAndCostsNoTurn)
{
    card.Quintok = "50";
    Open(true);
    random.QueueFaces({4, 4, 4, 4, 4});
    QTest::mouseClick(&RollDice(), Qt::LeftButton);
    Choose(QStringLiteral("QUINTOK"));
    QTest::mouseClick(&Submit(), Qt::LeftButton);

    EXPECT_EQ(roller->Card().Quintok, "150");
    EXPECT_TRUE(roller->Roller().BonusRoll);
    EXPECT_EQ(EndingOf(*roller), (Ending{Category::Quintok, true}));
    EXPECT_EQ(roller->Card().TurnsLeft, 13);
    EXPECT_FALSE(roller->isVisible());
}

// ----- closing -----

struct CloseCase {
    const char* name;
    bool rollFirst;
    bool asks;  // the close box asks first once a die is rolled; reject() is the answer Yes itself
    std::function<void(FrmRoller&)> close;
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class RollerClosing : public Roller, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(RollerClosing, HandsOnATurnWithNothingScoredAndNoBonusHoweverTheWindowCloses)
{
    const CloseCase& c = GetParam();
    Open(true);
    if (c.rollFirst) {
        random.QueueFaces({1, 2, 3, 4, 5});
        QTest::mouseClick(&RollDice(), Qt::LeftButton);
    }
    c.close(*roller);
    EXPECT_FALSE(roller->isVisible());
    // A turn closed before its first roll had not begun.
    const Ending closed{std::nullopt, false, c.rollFirst};
    EXPECT_EQ(EndingOf(*roller), closed);
    EXPECT_EQ(roller->Result().Dice, (c.rollFirst ? DiceValues{1, 2, 3, 4, 5} : DiceValues{}));
    EXPECT_EQ(questions.size(), c.asks ? 1u : 0u);

    // Whatever else reaches the closed window, the turn stays as it ended,
    // and only the score table charges it.
    roller->close();
    roller->reject();
    roller->accept();
    EXPECT_EQ(EndingOf(*roller), closed);
    EXPECT_EQ(roller->Card().TurnsLeft, 13);
}

INSTANTIATE_TEST_SUITE_P(
    AllWays, RollerClosing,
    ::testing::Values(
        CloseCase{"CloseBoxBeforeRolling", false, false, [](FrmRoller& r) { r.close(); }},
        CloseCase{"CloseBoxAfterRolling", true, true, [](FrmRoller& r) { r.close(); }},
        CloseCase{"Reject", true, false, [](FrmRoller& r) { r.reject(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintok
