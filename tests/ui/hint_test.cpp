// The roller's hints and the scores its category list shows, through the
// real window on the offscreen platform.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "storage/gameinprogress.h"
#include "tests/support/game_setup.h"
#include "tests/support/scripted_random.h"
#include "ui/categorybox.h"
#include "ui/experttables.h"
#include "ui/frmroller.h"

namespace quintok {
namespace {

using expert::RollMode;
using testing::ScriptedRandom;

// The upper cells filled with 63, QUINTOK scratched, the rest open: the
// position of a card late in its game.
PlayerCard LateCard(const std::vector<Category>& open, int turnsLeft)
{
    PlayerCard card;
    InitializePlayer(card);
    for (int c = 0; c < CategoryCount; ++c)
        CellOf(card, static_cast<Category>(c)) = "0";
    card.Ones = "3";
    card.Twos = "6";
    card.Threes = "9";
    card.Fours = "12";
    card.Fives = "15";
    card.Sixes = "18";
    for (const Category category : open)
        CellOf(card, category).clear();
    card.TurnsLeft = turnsLeft;
    return card;
}

class Hints : public ::testing::Test {
protected:
    Hints()
    {
        previousCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
        state.Expert = &expert;
    }
    ~Hints() override
    {
        roller.reset();
        qputenv("XDG_CACHE_HOME", previousCache);
    }

    Prompts Kept()
    {
        Prompts prompts;
        prompts.ShowMessage = [this](const QString& message) { messages.push_back(message); };
        prompts.AskYesNo = [](const QString&) { return true; };
        return prompts;
    }

    // The table for play from the card only, which is quick to solve.
    void ProvideTableFor(RollMode mode)
    {
        expert::SolveOptions options;
        options.Root = expert::PositionOf(card);
        expert.Provide(expert::Solve(mode, options));
    }

    FrmRoller& Open(bool collective)
    {
        state.Options.RollCollectively = collective;
        EXPECT_TRUE(test::BeginTurnOn(state.Game, 0, card));
        roller = std::make_unique<FrmRoller>(state, nullptr);
        roller->show();
        roller->activateWindow();
        if (!QTest::qWaitForWindowActive(roller.get()))
            throw std::runtime_error("the roller never became active");
        return *roller;
    }

    template <typename T>
    T& Control(const QString& name)
    {
        T* control = roller->findChild<T*>(name);
        if (control == nullptr)
            throw std::runtime_error("no control " + name.toStdString());
        return *control;
    }
    QPushButton& Hint() { return Control<QPushButton>(QStringLiteral("cmdHint")); }
    QComboBox& Categories() { return Control<QComboBox>(QStringLiteral("Combo1")); }
    void RollDice() { Control<QPushButton>(QStringLiteral("cmdRollDice")).click(); }
    void RollDie(int die)
    {
        Control<QPushButton>(QStringLiteral("cmdRoll(%1)").arg(die - 1)).click();
    }
    // F1 where the focus is, as the keyboard sends it.
    static void PressF1() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }

    QTemporaryDir folder;
    QTemporaryDir cache;
    QByteArray previousCache;
    ScriptedRandom random;
    std::vector<QString> messages;
    ProgramState state{folder.path() + QLatin1Char('/'), random, Kept()};
    ExpertTables expert;
    PlayerCard card;
    std::unique_ptr<FrmRoller> roller;
};

// Positions small enough to work out by hand: with CHANCE alone on the
// last turn, a die rolled once more is worth 3.5 on average.
TEST_F(Hints, SayTheExpertsMoveAndTheNextTwo)
{
    card = LateCard({Category::Chance}, 1);
    ProvideTableFor(RollMode::Collective);
    state.GameFile.Open();  // the game is kept, as the score table keeps it
    Open(true);
    random.QueueFaces({2, 2, 3, 3, 2, 6, 1, 4, 5, 1});
    RollDice();
    RollDice();
    PressF1();
    // Keeping 4, 5 and 6 is worth 15 + 7, keeping 5 and 6 is 11 + 10.5 and
    // 4 and 6 is 10 + 10.5.
    const QString hint = QStringLiteral(
        "Hold 4, 5 and 6.\nHolding 5 and 6: 0.5 points less.\nHolding 4 and 6: 1.5 points less.");
    ASSERT_EQ(messages, std::vector<QString>{hint});
    EXPECT_EQ(state.Game.HintsAsked(0), 1);
    // The hint is in the game's file at once, should the game be cut short.
    QFile kept(folder.path() + QStringLiteral("/Game in progress.json"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const auto game = ParseGameFile(kept.readAll());
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->TurnSoFar.Hints, 1);
    // It only advises: the dice, their holds and rolls are as they were.
    EXPECT_EQ(roller->Roller().Dice, (DiceValues{6, 1, 4, 5, 1}));
    EXPECT_EQ(roller->Roller().HoldFlags, (std::array<bool, 5>{}));
    EXPECT_EQ(roller->Roller().RollsLeft, 1);

    // The button gives the same.
    Hint().click();
    EXPECT_EQ(messages.back(), hint);
    EXPECT_EQ(state.Game.HintsAsked(0), 2);
}

TEST_F(Hints, NameTheDieToRollWhenEachRollsAlone)
{
    card = LateCard({Category::Chance}, 1);
    ProvideTableFor(RollMode::Individual);
    Open(false);
    // Dice 1 to 4 end on sixes with no rolls left; die 5 shows a 1 with one.
    random.QueueFaces({2, 3, 6, 1, 1, 6, 4, 4, 6, 5, 2, 6, 4, 1});
    for (const int die : {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5})
        RollDie(die);
    ASSERT_EQ(roller->Roller().Dice, (DiceValues{6, 6, 6, 6, 1}));
    Hint().click();
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral(
                            "Roll die 5.\nScoring CHANCE for 25: 2.5 points less.\n"
                            "Closing the roller without scoring: 27.5 points less.")});
}

// The first line, for moves whose being best needs no arithmetic.
struct MoveCase {
    const char* name;
    std::vector<Category> open;
    int turnsLeft;
    std::vector<int> faces;
    const char* move;
};
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class HintMoves : public Hints, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(HintMoves, AreSaidInWords)
{
    const MoveCase& c = GetParam();
    card = LateCard(c.open, c.turnsLeft);
    ProvideTableFor(RollMode::Collective);
    Open(true);
    for (std::size_t roll = 0; roll < c.faces.size(); roll += 5) {
        random.QueueFaces({c.faces.begin() + static_cast<std::ptrdiff_t>(roll),
                           c.faces.begin() + static_cast<std::ptrdiff_t>(roll) + 5});
        RollDice();
    }
    PressF1();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].section(QLatin1Char('\n'), 0, 0), QLatin1String(c.move));
    // The shortfalls of the next two (of the one other, before a roll) follow.
    static const QRegularExpression shortfall(
        QStringLiteral(": (\\d+\\.\\d points less|just as good)\\.$"));
    const QStringList lines = messages[0].split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), c.faces.empty() ? 2 : 3);
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(shortfall.match(lines[i]).hasMatch()) << lines[i].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Collective, HintMoves,
    ::testing::Values(
        // A full house now, and CHANCE on the last turn.
        MoveCase{"Score", {Category::FullHouse, Category::Chance}, 2, {3, 4, 3, 4, 4},
                 "Score FULL HOUSE for 25."},
        // Scoring a 0 gives up a category that the turn left could fill.
        MoveCase{"Close", {Category::LargeStraight, Category::Quintok}, 2,
                 {1, 1, 2, 3, 6, 1, 1, 2, 3, 6, 1, 1, 2, 3, 6},
                 "Close the roller without scoring: no open category is worth these dice."},
        // The first roll.
        MoveCase{"Roll", {Category::Chance}, 1, {}, "Roll all five dice."}),
    [](const auto& info) { return std::string(info.param.name); });

// Until the table of the roll mode is ready a hint says how far it has come
// and is not noted; once it is, hints work again.
TEST_F(Hints, TellTheProgressUntilTheTableIsReady)
{
    card = LateCard({Category::Chance}, 1);
    Open(true);
    random.QueueFaces({2, 2, 3, 3, 2, 6, 1, 4, 5, 1});
    RollDice();
    RollDice();
    const QRegularExpression progress(
        QStringLiteral("^The expert is still working out its tables: (\\d+)% done\\. "
                       "Ask again when they are ready\\.$"));
    PressF1();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(progress.match(messages[0]).hasMatch()) << messages[0].toStdString();

    // The computation the hint started moves on.
    QSignalSpy moved(&expert, &ExpertTables::ProgressChanged);
    ASSERT_TRUE(moved.wait(120000));
    const double before = expert.Progress(RollMode::Collective);
    ASSERT_GT(before, 0.0);
    Hint().click();
    ASSERT_EQ(messages.size(), 2u);
    const QRegularExpressionMatch told = progress.match(messages[1]);
    ASSERT_TRUE(told.hasMatch()) << messages[1].toStdString();
    EXPECT_EQ(told.captured(1).toInt(), static_cast<int>(before * 100));
    EXPECT_EQ(state.Game.HintsAsked(0), 0);

    ProvideTableFor(RollMode::Collective);
    Hint().click();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("Hold 4, 5 and 6.\n")))
        << messages[2].toStdString();
    EXPECT_EQ(state.Game.HintsAsked(0), 1);
}

// The button stands right of "Submit to Category", inside the roller's
// frame, on no other control, and is reached last with Tab.
TEST_F(Hints, TheButtonTakesFreeRoomAndComesLastInTheFocusOrder)
{
    card = LateCard({Category::Chance}, 1);
    Open(true);
    QWidget& frame = Control<QWidget>(QStringLiteral("fraRoller"));
    ASSERT_EQ(Hint().parentWidget(), &frame);
    EXPECT_TRUE(frame.rect().contains(Hint().geometry()));
    EXPECT_EQ(roller->size(), QSize(506, 120));
    for (QWidget* other : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &Hint() && !other->objectName().isEmpty()) {
            EXPECT_FALSE(other->geometry().intersects(Hint().geometry()))
                << other->objectName().toStdString();
        }
    }
    Control<QWidget>(QStringLiteral("Command4")).setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &Hint());
}

// The list shows what the dice would score beside each category; choosing
// an entry still puts its plain name in the box, which submits it.
TEST_F(Hints, TheCategoryListShowsScoresAndSubmitsTheName)
{
    card = LateCard({Category::Threes, Category::FullHouse, Category::Chance}, 3);
    Open(true);
    QAbstractItemView& list = *Categories().view();
    const auto rowImage = [&list](int row) {
        return list.viewport()->grab(list.visualRect(list.model()->index(row, 0))).toImage();
    };
    const auto inkedColumns = [](const QImage& image) {
        int inked = 0;
        const QRgb background = image.pixel(image.width() - 1, 0);
        for (int x = image.width() / 2; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) != background) {
                    ++inked;
                    break;
                }
            }
        }
        return inked;
    };
    Categories().showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    const int fullHouse = Categories().findText(QStringLiteral("FULL HOUSE"));
    ASSERT_GE(fullHouse, 0);
    // Before a roll, names alone.
    EXPECT_EQ(inkedColumns(rowImage(fullHouse)), 0);
    Categories().hidePopup();

    random.QueueFaces({3, 4, 3, 4, 4});
    RollDice();
    QStringList names;
    QStringList scores;
    for (int i = 0; i < Categories().count(); ++i) {
        names << Categories().itemText(i);
        scores << static_cast<CategoryBox&>(Categories()).ScoreShown(i);
    }
    EXPECT_EQ(names, (QStringList{"THREES", "FULL HOUSE", "CHANCE"}));
    EXPECT_EQ(scores, (QStringList{"6", "25", "18"}));
    Categories().showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.window()));
    // The score is drawn at the right of its row, and read with the name.
    EXPECT_GT(inkedColumns(rowImage(fullHouse)), 3);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(face, nullptr);
    QStringList read;
    for (int i = 0; i < face->childCount(); ++i)
        read << face->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(read.contains(QStringLiteral("FULL HOUSE, 25")))
        << read.join(QLatin1Char('|')).toStdString();

    // FULL HOUSE picked from the list with Enter.
    list.setCurrentIndex(list.model()->index(fullHouse, 0));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(Categories().currentText(), QStringLiteral("FULL HOUSE"));
    Control<QPushButton>(QStringLiteral("Command4")).click();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(roller->Card().FullHouse, "25");
}

}  // namespace
}  // namespace quintok
