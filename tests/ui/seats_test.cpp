// Seats with names and computer players, through the real score table and
// rollers on the offscreen platform.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/expert/expert.h"
#include "game/expert/selfplay.h"
#include "storage/gameinprogress.h"
#include "tests/support/game_setup.h"
#include "tests/support/scripted_random.h"
#include "ui/accessibility.h"
#include "ui/experttables.h"
#include "ui/frmmain.h"
#include "ui/frmplayers.h"
#include "ui/frmroller.h"

namespace quintok {
namespace {

// A card with only the given categories open and one turn for each.
PlayerCard CardOpenAt(std::initializer_list<Category> open)
{
    // Marks every category as scored with "1" so that only the categories cleared below stay open.
    PlayerCard card;
    for (int c = 0; c < CategoryCount; ++c)
        CellOf(card, static_cast<Category>(c)) = "1";
    // QUINTOK is set to "0" after the loop, so it overrides the "1" the loop wrote there.
    CellOf(card, Category::Quintok) = "0";
    for (const Category category : open)
        CellOf(card, category).clear();
    // One turn for each open category, so {Ones, FullHouse, Chance} gives a card with 3 turns
    // left.
    card.TurnsLeft = static_cast<std::int16_t>(open.size());
    return card;
}

// Fixture that builds a real score table over a temporary folder. It logs every prompt the program
// raises in the vectors below, so that tests can check what was asked and shown.
class Seats : public ::testing::Test {
protected:
    // Ends in a slash because callers append bare file names to it.
    QString Folder() const { return folder.path() + QLatin1Char('/'); }

    // Writes System.txt into the temporary folder before the ProgramState is built from that
    // folder, then sets the seats and the expert tables on the new state. Only after that is the
    // score table made on it and shown. Throws if the settings file cannot be written or the
    // window is never exposed.
    FrmMain& Open(int players, const SeatSetup& seats, bool collective = true)
    {
        QFile file(Folder() + QStringLiteral("System.txt"));
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("no settings file");
        // Each setting is a quoted key, a comma and a value, ending in CR LF; the roll mode is
        // written as #TRUE# or #FALSE# and the player count as a plain number.
        file.write(QStringLiteral("\"RollCollectively\",%1\r\n\"NumberOfPlayers\",%2\r\n"
                                  "\"MainColor\",4210688\r\n\"DiceColor\",4210688\r\n"
                                  "\"TextFGColor\",16777215\r\n")
                       .arg(collective ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"))
                       .arg(players)
                       .toLatin1());
        file.close();
        // The state draws from the fixture's seeded random source, so the dice in each test repeat
        // from run to run.
        state = std::make_unique<ProgramState>(Folder(), random, TestPrompts());
        state->Seats = seats;
        state->Expert = &tables;
        // Made after the seats and tables are set on the state, because the window is built on
        // that state.
        window = std::make_unique<FrmMain>(*state);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            throw std::runtime_error("the score table was never shown");
        return *window;
    }

    // Answers every text prompt with the name it offers, which records the high score under the
    // seat's name. Every yes or no question is answered yes, and each message is logged.
    Prompts TestPrompts()
    {
        Prompts prompts;
        prompts.AskText = [this](const QString& prompt, const QString&, const QString& offered) {
            namePrompts.push_back(prompt);
            offeredNames.push_back(offered);
            return offered;
        };
        prompts.AskYesNo = [](const QString&) { return true; };
        prompts.AskYesNoDefaultYes = [](const QString&) { return true; };
        prompts.ShowMessage = [this](const QString& message) { messages.push_back(message); };
        prompts.RunModal = [this](QDialog& dialog) {
            dialog.show();
            // Only the dice roller is driven here; any other modal dialog is shown and closed
            // untouched.
            if (dialog.objectName() == QStringLiteral("frmRoller")) {
                rollerTitles.push_back(dialog.windowTitle());
                // A person's turn: one roll of every die, then CHANCE.
                auto* all = dialog.findChild<QAbstractButton*>("cmdRollDice");
                // In collective mode the roll-all button is visible and one click rolls every die,
                // so the loop below never runs.
                if (all->isVisible())
                    QTest::mouseClick(all, Qt::LeftButton);
                // In individual mode each die has its own cmdRoll(i) button; they are clicked in
                // turn until the roll-all button shows or all five are done.
                for (int i = 0; i < 5 && !all->isVisible(); ++i)
                    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("cmdRoll(%1)").arg(i)),
                                      Qt::LeftButton);
                // Scores the turn in CHANCE by choosing it in Combo1 and clicking Command4.
                auto* combo = dialog.findChild<QComboBox*>("Combo1");
                combo->setCurrentIndex(combo->findText("CHANCE"));
                QTest::mouseClick(dialog.findChild<QAbstractButton*>("Command4"), Qt::LeftButton);
            }
            // Closing lets RunModal return, as a real modal loop would once the turn is scored.
            dialog.close();
        };
        return prompts;
    }

    // The computer's roller while it plays, or null.
    FrmRoller* ComputerRoller()
    {
        // Searches every roller under the score table and returns the first one that is both
        // visible and played by the computer.
        for (FrmRoller* roller : window->findChildren<FrmRoller*>()) {
            if (roller->isVisible() && roller->ComputerPlays())
                return roller;
        }
        return nullptr;
    }

    // Reads the label named with its index, so ("lblTotal", 1) reads lblTotal(1).
    QString Text(const char* name, int k)
    {
        return window->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k))->text();
    }

    // Removed with its files when the fixture is destroyed.
    QTemporaryDir folder;
    expert::SeededRandomSource random{2026};
    ExpertTables tables;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<FrmMain> window;
    // Each vector grows in the order its prompts were raised.
    std::vector<QString> namePrompts, offeredNames, messages, rollerTitles;
};

// Seat 0 is a person and seat 1 a computer, an expert unless another computer player is given.
SeatSetup PersonAndComputer(ComputerPace pace, SeatPlayer computer = SeatPlayer::ComputerExpert)
{
    SeatSetup seats;
    seats.Seats[0] = {QStringLiteral("Ann"), SeatPlayer::Person};
    seats.Seats[1] = {QStringLiteral("Robot"), computer};
    seats.Pace = pace;
    return seats;
}

// Runs each test once for each roll mode.
class ComputerSeat : public Seats, public ::testing::WithParamInterface<expert::RollMode> {};

// The expert tables are solved from the computer's card, so they cover every position its three
// turns can reach.
TEST_P(ComputerSeat, PlaysItsTurnsToTheEndOfTheGameAndStaysOutOfTheTopTen)
{
    const PlayerCard computerCard =
        CardOpenAt({Category::Ones, Category::FullHouse, Category::Chance});
    expert::SolveOptions options;
    options.Root = expert::PositionOf(computerCard);
    tables.Provide(expert::Solve(GetParam(), options));
    // The expert plays when the dice roll together, the casual player when
    // each die rolls on its own.
    const bool collective = GetParam() == expert::RollMode::Collective;
    Open(2,
         PersonAndComputer(ComputerPace::Fast,
                           collective ? SeatPlayer::ComputerExpert : SeatPlayer::ComputerCasual),
         collective);
    // The person has one turn left on CHANCE and the computer has three; the person's turn is
    // played at once by RunModal.
    test::SetCard(state->Game, 0, CardOpenAt({Category::Chance}));
    test::SetCard(state->Game, 1, computerCard);

    // The person's last turn, then the computer's three by themselves; Space
    // finishes the second at once.
    QTest::mouseClick(window->findChild<QAbstractButton*>("cmdRoller(0)"), Qt::LeftButton);
    int turns = 0;
    std::vector<QString> said;
    // Each pass waits for a computer roller and counts one turn; a null roller with the game over
    // ends the loop.
    while (!state->Game.IsOver()) {
        FrmRoller* roller = nullptr;
        if (!QTest::qWaitFor([&] { return (roller = ComputerRoller()) != nullptr || state->Game.IsOver(); }, 10000))
            FAIL() << "the computer never played";
        if (roller == nullptr)
            break;
        ++turns;
        EXPECT_EQ(roller->windowTitle(), QStringLiteral("Quintok! - Dice Roller for Robot"));
        EXPECT_FALSE(window->findChild<QWidget*>("fraRollButtons")->isEnabled());
        auto* announcer = roller->findChild<Announcer*>();
        // Collects every announcement of this turn so the prefix of each one can be checked after
        // the game.
        QObject::connect(announcer, &Announcer::Said, announcer,
                         [&said](const QString& message) { said.push_back(message); });
        // QPointer turns null when the roller is deleted, which is how the end of each turn is
        // seen.
        QPointer<FrmRoller> alive(roller);
        if (turns == 1) {
            // On the first turn, waits until something is said or the roller has gone.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !said.empty() || alive.isNull(); }, 5000));
        }
        if (turns == 2) {
            // On the second turn, Space finishes the turn at once, and the roller must still be
            // alive right after the key press.
            QTest::keyClick(roller, Qt::Key_Space);
            ASSERT_TRUE(alive);
            // The last step said was the category chosen.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^Computer: (ONES|FULL HOUSE|CHANCE) \\d+\\.$"))
                            .match(announcer->accessibleName())
                            .hasMatch())
                << announcer->accessibleName().toStdString();
        }
        // Every turn must end with its roller deleted before the next one is looked for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
    }
    // Three turns, one for each category left open on the computer's card.
    EXPECT_EQ(turns, 3);
    // Every step said was said as the computer's.
    ASSERT_FALSE(said.empty());
    for (const QString& message : said)
        EXPECT_TRUE(message.startsWith(QStringLiteral("Computer: "))) << message.toStdString();
    for (const char* cell : {"lblOnes", "lblFullHouse", "lblChance"})
        EXPECT_FALSE(Text(cell, 1).isEmpty()) << cell;
    EXPECT_EQ(Text("lblTurns", 1), QStringLiteral("0"));
    // The computer's total is set in italic, and its turns count reads 0.
    EXPECT_TRUE(window->findChild<QLabel*>("lblTotal(1)")->font().italic());
    // Only the person was asked for a name, offered the seat's; the
    // computer's total is nowhere in the top ten.
    ASSERT_EQ(offeredNames, std::vector<QString>{QStringLiteral("Ann")});
    const int computerTotal = Text("lblTotal", 1).toInt();
    // No entry of the high score table has both the computer's total and its name.
    for (const HighScoreEntry& entry : state->HighScores.HighScores)
        EXPECT_FALSE(entry.Score == computerTotal && entry.PlayerName.startsWith("Robot"));
    ASSERT_FALSE(messages.empty());
    // The last message names the computer with "(computer)" and an em dash before its total.
    EXPECT_TRUE(messages.back().contains(QStringLiteral("Robot (computer) \u2014 %1").arg(computerTotal)))
        << messages.back().toStdString();
}

// Names each instance "collective" or "individual" by its roll mode.
INSTANTIATE_TEST_SUITE_P(RollModes, ComputerSeat,
                         ::testing::Values(expert::RollMode::Collective, expert::RollMode::Individual),
                         [](const auto& mode) {
                             return mode.param == expert::RollMode::Collective ? "collective"
                                                                               : "individual";
                         });

TEST_F(Seats, ANameTakesThePlacesOfPlayerNEverywhereTheGameNamesThePlayer)
{
    SeatSetup seats;
    // As the assert below shows, SeatName keeps "Анастасия-Мария", the first fifteen characters of
    // the full name.
    seats.Seats[0].Name = SeatName(QStringLiteral("Анастасия-Мария Ковалевская"));
    const QString name = seats.Seats[0].Name;
    ASSERT_EQ(name, QStringLiteral("Анастасия-Мария"));
    Open(2, seats);
    test::SetCard(state->Game, 0, CardOpenAt({Category::Chance}));
    test::SetCard(state->Game, 1, CardOpenAt({Category::Chance}));

    // Both player headers elide the name with an ellipsis so it fits the label, but keep the full
    // name in the tooltip and the accessible name.
    for (const char* head : {"lblPlayerUpper(0)", "lblPlayerLower(0)"}) {
        auto* label = window->findChild<QLabel*>(head);
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_EQ(label->toolTip(), name);
        EXPECT_EQ(label->accessibleName(), name);
    }
    // Seat 1 has no name, so it keeps the default "Player 2" everywhere.
    EXPECT_EQ(Text("lblPlayerUpper", 1), QStringLiteral("Player 2"));
    auto* button = window->findChild<QAbstractButton*>("cmdRoller(0)");
    EXPECT_TRUE(button->text().endsWith(QStringLiteral("\u2026 Roll")));
    EXPECT_EQ(button->accessibleName(), name + QStringLiteral(" Roll"));
    EXPECT_EQ(window->findChild<QAbstractButton*>("cmdRoller(1)")->text(), QStringLiteral("Player 2 Roll"));

    // The person's turn runs in RunModal; its roller title, the spoken score line and the high
    // score prompt all use the seat name.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(rollerTitles.back(), QStringLiteral("Quintok! - Dice Roller for ") + name);
    EXPECT_TRUE(window->accessibleName().startsWith(name + QStringLiteral(": CHANCE ")))
        << window->accessibleName().toStdString();
    ASSERT_EQ(namePrompts.size(), 1u);
    EXPECT_TRUE(namePrompts[0].startsWith(QStringLiteral("Congratulations!  Your score, %1, is").arg(name)));
    EXPECT_EQ(offeredNames[0], name);

    // Player 2's turn ends the game, and the final message shows the name with an em dash before
    // the score.
    QTest::mouseClick(window->findChild<QAbstractButton*>("cmdRoller(1)"), Qt::LeftButton);
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().contains(QStringLiteral(". %1 \u2014 ").arg(name))) << messages.back().toStdString();
}

TEST_F(Seats, NewGameDuringAComputerTurnLeavesNoHalfWrittenCardAndExitEndsAtOnce)
{
    const PlayerCard computerCard = CardOpenAt({Category::Ones, Category::Chance});
    expert::SolveOptions options;
    options.Root = expert::PositionOf(computerCard);
    tables.Provide(expert::Solve(expert::RollMode::Collective, options));
    // Slow pace keeps the computer's turn running long enough to be interrupted.
    Open(2, PersonAndComputer(ComputerPace::Slow));
    test::SetCard(state->Game, 0, CardOpenAt({Category::Chance, Category::Ones}));
    test::SetCard(state->Game, 1, computerCard);
    // Snapshot of the folder, so that it can be checked that the interrupted turn wrote no file.
    const QStringList files = QDir(Folder()).entryList(QDir::Files);

    QTest::mouseClick(window->findChild<QAbstractButton*>("cmdRoller(0)"), Qt::LeftButton);
    FrmRoller* roller = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (roller = ComputerRoller()) != nullptr; }, 10000));
    QPointer<FrmRoller> alive(roller);
    // A nonzero first die shows the computer has made its first roll.
    ASSERT_TRUE(QTest::qWaitFor([&] { return roller->Roller().Dice[0] != 0; }, 10000));
    // Its roll is said as a person's is, as the computer's.
    EXPECT_TRUE(roller->findChild<Announcer*>()->accessibleName().startsWith(
        QStringLiteral("Computer: Dice: ")))
        << roller->findChild<Announcer*>()->accessibleName().toStdString();
    // The roll buttons take nothing meanwhile.
    QTest::mouseClick(window->findChild<QAbstractButton*>("cmdRoller(0)"), Qt::LeftButton);
    EXPECT_EQ(rollerTitles.size(), 1u);

    // A new game closes the computer's roller and resets both cards to 13 turns with empty cells.
    window->findChild<QAction*>("mnuNewGame")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 5000));
    EXPECT_FALSE(state->Game.TurnInProgress());
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(state->Game.Card(k).TurnsLeft, 13);
        EXPECT_EQ(Text("lblChance", k), QString());
    }
    EXPECT_TRUE(window->findChild<QWidget*>("fraRollButtons")->isEnabled());
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), files);

    // The computer's next turn, waiting for a table that is never ready:
    // Exit still ends the program at once.
    state->Expert = nullptr;
    state->Game.NewGame(2);
    ASSERT_TRUE(state->Game.BeginTurn(0));
    // The person's turn is scored directly in CHANCE with dice 1 to 5, which is the 15 read back
    // from the saved game below.
    state->Game.EndTurn(TurnResult{Category::Chance, {1, 2, 3, 4, 5}});
    QTest::mouseClick(window->findChild<QAbstractButton*>("cmdRoller(1)"), Qt::LeftButton);
    ASSERT_TRUE((roller = ComputerRoller()) != nullptr);
    auto* waiting = roller->findChild<QLabel*>("lblWaiting");
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting->isVisible(); }, 5000));
    EXPECT_EQ(waiting->text(), QStringLiteral("Waiting for the expert's tables: 0% done."));
    // Space cannot finish a turn that has no table to play by.
    QTest::keyClick(roller, Qt::Key_Space);
    // The roller stays open and no die has been rolled.
    EXPECT_TRUE(roller->isVisible());
    EXPECT_EQ(roller->Roller().Dice, (DiceValues{0, 0, 0, 0, 0}));
    // Exit is triggered from inside the event loop started by exec below.
    QTimer::singleShot(0, window.get(), [this] { window->findChild<QAction*>("mnuExit")->trigger(); });
    QTimer guard;
    guard.setSingleShot(true);
    // If Exit does not end the loop within 5 seconds, the guard ends it with code 7, so the test
    // fails instead of hanging.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(state->Game.Card(1).TurnsLeft, 13);
    // Besides the game kept as it stands, one turn in, nothing is written.
    QStringList withGame = files;
    withGame << QStringLiteral("Game in progress.json");
    withGame.sort();
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), withGame);
    QFile kept(Folder() + QStringLiteral("Game in progress.json"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const auto game = ParseGameFile(kept.readAll());
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->State.Players[0].Chance, "15");
    EXPECT_EQ(game->State.Players[1].TurnsLeft, 13);
    EXPECT_FALSE(game->Turn.has_value());
    window.reset();
}

// A game cut short in the computer's turn goes on in the computer's roller
// from the dice, holds and rolls left it had, and the computer plays the
// turn to its end without a roll more than it had left.
TEST_F(Seats, AComputersTurnCutShortGoesOnFromTheSameDice)
{
    const PlayerCard computerCard = CardOpenAt({Category::Ones, Category::Chance});
    expert::SolveOptions options;
    options.Root = expert::PositionOf(computerCard);
    tables.Provide(expert::Solve(expert::RollMode::Collective, options));
    SavedGame game;
    game.NumberOfPlayers = 2;
    game.State.Players[0] = CardOpenAt({Category::Chance, Category::Ones});
    game.State.Players[1] = computerCard;
    game.State.CurrentPlayer = 1;
    game.State.CurrentCard = computerCard;
    game.NextPlayer = 1;
    // A turn in progress with dice 2 3 3 5 6, the middle two held and one roll left.
    game.Turn = SavedDice{{2, 3, 3, 5, 6}, {false, true, true, false, false}, 1, {3, 3, 3, 3, 3}};
    game.Seats = PersonAndComputer(ComputerPace::Normal);
    {
        QFile file(Folder() + QStringLiteral("Game in progress.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GameFileBytes(game));
    }
    // The Players window has changed the seats since: the game goes on with
    // the seats it was played with, at the pace set now.
    SeatSetup now;
    now.Pace = ComputerPace::Slow;
    Open(2, now);
    EXPECT_EQ(state->GameSeats.Seats[0], game.Seats.Seats[0]);
    EXPECT_EQ(state->GameSeats.Seats[1], game.Seats.Seats[1]);
    EXPECT_EQ(state->GameSeats.Pace, ComputerPace::Slow);
    FrmRoller* roller = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (roller = ComputerRoller()) != nullptr; }, 10000));
    // The computer's roller opens on the saved dice, holds and rolls left, and no person's roller
    // opens.
    EXPECT_EQ(roller->Roller().Dice, game.Turn->Dice);
    EXPECT_EQ(roller->Roller().HoldFlags, game.Turn->HoldFlags);
    EXPECT_EQ(roller->Roller().RollsLeft, 1);
    EXPECT_TRUE(rollerTitles.empty()) << "no person's roller opened";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state->Game.TurnInProgress(); }, 20000));
    // The computer had two turns, so after this one 1 is left.
    EXPECT_EQ(state->Game.Card(1).TurnsLeft, 1);
    ASSERT_EQ(state->Game.Log().Turns.size(), 1u);
    EXPECT_EQ(state->Game.Log().Turns[0].Player, 1);
    // One roll was left, so the log holds this one turn with at most one roll.
    EXPECT_LE(state->Game.Log().Turns[0].Rolls.size(), 1u);
}

// Every roll comes up {1, 2, 1, 2, 3}, since ten such rolls are queued. Any yes or no question
// fails the test, because the computer must close without asking.
TEST(ComputerTurn, ClosesTheRollerWithoutScoringWhereTheExpertWouldAndSaysSo)
{
    // Two turns for QUINTOK and CHANCE: with low dice, a lost turn keeps
    // both for the last one and is worth more than either score now.
    const PlayerCard card = CardOpenAt({Category::Quintok, Category::Chance});
    expert::SolveOptions options;
    options.Root = expert::PositionOf(card);
    ExpertTables tables;
    tables.Provide(expert::Solve(expert::RollMode::Collective, options));
    testing::ScriptedRandom random;
    for (int i = 0; i < 10; ++i)
        random.QueueFaces({1, 2, 1, 2, 3});
    QTemporaryDir folder;
    Prompts prompts;
    prompts.AskYesNo = [](const QString&) {
        ADD_FAILURE() << "the computer's turn asked before closing";
        return true;
    };
    ProgramState state(folder.path() + QLatin1Char('/'), random, prompts);
    state.Expert = &tables;
    ASSERT_TRUE(test::BeginTurnOn(state.Game, 0, card));
    // A roller of its own, with no score table, played by the expert at a 1 ms pace.
    FrmRoller roller(state, nullptr);
    std::vector<QString> said;
    QObject::connect(roller.findChild<Announcer*>(), &Announcer::Said, &roller,
                     [&said](const QString& message) { said.push_back(message); });
    roller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&roller));
    roller.activateWindow();
    roller.PlayByComputer(expert::Level::Expert, std::chrono::milliseconds(1), &tables, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !roller.isVisible(); }, 5000));
    // Closed as rejected: the dice were rolled, but nothing was scored and the card is unchanged.
    EXPECT_EQ(roller.result(), QDialog::Rejected);
    const TurnResult result = roller.Result();
    EXPECT_FALSE(result.Scored);
    EXPECT_TRUE(result.DiceRolled);
    EXPECT_EQ(roller.Card(), card);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), QStringLiteral("Computer: closes the Dice Roller without scoring: no open "
                                          "category is worth these dice."));
}

// Changes made in the Players window are stored as the seats for the next game, but leave the game
// in play unchanged.
TEST_F(Seats, ThePlayersWindowKeepsItsSeatsForTheNextGameOnly)
{
    Open(2, SeatSetup{});
    // Seats go to an INI file in the temporary folder instead of the default store.
    QSettings* store = new QSettings(Folder() + QStringLiteral("seats.conf"), QSettings::IniFormat);
    state->SeatStore.reset(store);
    QPointer<FrmPlayers> shown;
    // Drives the Players window: types a name for seat 1, picks the casual computer by its item
    // data and clicks OK.
    state->Dialogs.RunModal = [&](QDialog& dialog) {
        shown = qobject_cast<FrmPlayers*>(&dialog);
        ASSERT_TRUE(shown);
        dialog.show();
        auto* name = dialog.findChild<QLineEdit*>("txtName(1)");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Bartholomew the Bold"));
        auto* player = dialog.findChild<QComboBox*>("cboPlayer(1)");
        player->setCurrentIndex(player->findData(static_cast<int>(SeatPlayer::ComputerCasual)));
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    };
    window->findChild<QAction*>("mnuPlayers")->trigger();
    // The typed name is kept only up to its first fifteen characters, "Bartholomew the".
    const Seat expected{QStringLiteral("Bartholomew the"), SeatPlayer::ComputerCasual};
    EXPECT_EQ(state->Seats.Seats[1], expected);
    // The seats are saved to the store as well as set on the state.
    EXPECT_EQ(LoadSeats(*store).Seats[1], expected);
    // The game in play keeps its names until the next one.
    EXPECT_EQ(Text("lblPlayerUpper", 1), QStringLiteral("Player 2"));
    window->findChild<QAction*>("mnuNewGame")->trigger();
    // After a new game, the header tooltip shows the new name marked "(computer)".
    EXPECT_EQ(window->findChild<QLabel*>("lblPlayerUpper(1)")->toolTip(),
              QStringLiteral("Bartholomew the (computer)"));
    // Nothing of it goes into the settings file.
    QFile system(Folder() + QStringLiteral("System.txt"));
    ASSERT_TRUE(system.open(QIODevice::ReadOnly));
    // Seat names never reach System.txt.
    EXPECT_FALSE(system.readAll().contains("Bartholomew"));
}

}  // namespace
}  // namespace quintok
