// The game in progress and its file: what is written reads back as the same
// game, a file that does not load whole is kept aside, and the file is left
// alone by a second copy, another account and a folder that takes no files.
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "game_steps.h"
#include "storage/gameinprogress.h"
#include "storagetest.h"

namespace quintok::test {
namespace {

// A game of two in collective mode, three turns in, with player 1's turn
// under way: two rolls made, two dice held.
SavedGame TurnUnderWay()
{
    // The seed defaults to 7, so the steps, and with them the step picked here, are the same on
    // every run; the first step in play order that fits is returned.
    const std::vector<SavedGame> steps = GameSteps(true, 2);
    for (const SavedGame& game : steps) {
        if (game.Turn && game.Turn->RollsLeft == 1 && game.State.CurrentPlayer == 1
            && game.State.Players[1].TurnsLeft == 12
            && std::count(game.Turn->HoldFlags.begin(), game.Turn->HoldFlags.end(), true) >= 2)
            return game;
    }
    // ADD_FAILURE marks the test failed without leaving the function, so an empty SavedGame comes
    // back and the calling test goes on with it.
    ADD_FAILURE() << "the seeded game has no such turn";
    return {};
}

TEST(GameFile, EveryStepOfAGameReadsBackAsTheSameGameAndMatch)
{
    // Both roll modes are played with one player and with three, four games in all.
    for (const bool collective : {true, false}) {
        for (const int players : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << "collective " << collective << ", " << players
                                            << " players");
            const std::vector<SavedGame> steps = GameSteps(collective, players);
            // The last step has player 0 with no turns left, which shows the game was played to
            // its end.
            ASSERT_EQ(steps.back().State.Players[0].TurnsLeft, 0);
            // The last step, the finished game, is left out of the loop; every step before it is
            // written, read back and compared.
            const std::size_t last = steps.size() - 1;
            for (std::size_t i = 0; i < last; ++i) {
                SCOPED_TRACE(i);
                const SavedGame& game = steps[i];
                const auto read = ParseGameFile(GameFileBytes(game));
                // On failure the bytes written are printed, to show what the parser refused.
                ASSERT_TRUE(read.has_value()) << GameFileBytes(game).toStdString();
                EXPECT_EQ(*read, game);
                // The match read back goes on as the one saved: the same
                // cards, next player and turn in progress.
                const Match match = RestoredMatch(*read);
                // Between turns the step holds no turn, and the restored match must then have none
                // in progress either.
                EXPECT_EQ(match.TurnInProgress(), game.Turn.has_value());
                // Any seed serves: no die is rolled before the comparison, so the roller's state
                // comes only from StartTurn and the saved turn.
                SeededRandom random(1);
                DiceRoller roller(random);
                roller.StartTurn(collective);
                if (game.Turn)
                    ResumeDice(*game.Turn, roller);
                // Rebuilding the SavedGame from the restored match and roller and getting the step
                // back shows that the file holds all the state play goes on from.
                EXPECT_EQ(SavedGameOf(match, collective, &roller), game);
            }
            // The hints asked come back with the game's log.
            const Match nearTheEnd = RestoredMatch(*ParseGameFile(GameFileBytes(steps[last - 1])));
            // Player 0 must have asked: GameSteps notes a hint on each of its turns whose turns
            // left are a multiple of 3 in individual mode or of 4 in collective mode.
            EXPECT_GT(nearTheEnd.HintsAsked(0), 0);
            // Compared with the match restored straight from the step in memory, so a count lost
            // in the file would show.
            EXPECT_EQ(nearTheEnd.HintsAsked(0), RestoredMatch(steps[last - 1]).HintsAsked(0));
            EXPECT_EQ(nearTheEnd.Log().Turns.size(),
                      static_cast<std::size_t>(players * TurnsPerGame - 1));
        }
    }
}

TEST(GameFile, IsJsonWithTheDocumentedMembers)
{
    const SavedGame game = TurnUnderWay();
    const QJsonObject root = QJsonDocument::fromJson(GameFileBytes(game)).object();
    // A version of 2 or another format is refused in the test of damaged files below.
    EXPECT_EQ(root.value("format").toString(), QStringLiteral("Quintok game in progress"));
    EXPECT_EQ(root.value("version").toInt(), 1);
    EXPECT_EQ(root.value("players").toInt(), 2);
    // NextPlayer is compared with the game rather than a fixed number, as it comes from the seeded
    // play.
    EXPECT_EQ(root.value("nextPlayer").toInt(), game.NextPlayer);
    EXPECT_EQ(root.value("cards").toArray().size(), 2);
    const QJsonObject turn = root.value("turn").toObject();
    EXPECT_EQ(turn.value("player").toInt(), 1);
    EXPECT_EQ(turn.value("rollsLeft").toInt(), 1);
    EXPECT_EQ(turn.value("dice").toArray().at(0).toInt(), game.Turn->Dice[0]);
    // Cells are written as strings keyed by the category's name; a cell given as a JSON number is
    // refused below.
    EXPECT_EQ(turn.value("card").toObject().value("cells").toObject().value("3 OF A KIND"),
              QString::fromStdString(game.State.CurrentCard.ThreeOfAKind));
    const QJsonArray seats = root.value("seats").toArray();
    ASSERT_EQ(seats.size(), 2);
    // The seats of a game from GameSteps are the defaults: a person with no name.
    EXPECT_EQ(seats.at(0).toObject(), (QJsonObject{{"name", ""}, {"player", "person"}}));
    // The turns played so far with their rolls, and this turn's rolls.
    EXPECT_EQ(root.value("log").toArray().size(), static_cast<qsizetype>(game.Log.Turns.size()));
    EXPECT_EQ(turn.value("rolls").toArray().size(), 2);
}

// One change to a valid file's JSON.
struct Damage {
    // what names the damage in the failure message; change edits a copy of the valid JSON in
    // place.
    const char* what;
    std::function<void(QJsonObject&)> change;
};

// QJsonObject::value hands back a copy, so the helpers below edit that copy and insert it back.
QJsonObject Turn(const QJsonObject& root) { return root.value("turn").toObject(); }

// Without inserting the edited turn back under "turn", the change would not reach the root.
void SetInTurn(QJsonObject& root, const char* key, const QJsonValue& value)
{
    QJsonObject turn = Turn(root);
    turn.insert(QLatin1String(key), value);
    root.insert("turn", turn);
}

// The cell sits three levels down, in cards, then the player's card, then cells, so each copy is
// written back from the inside out: cells into card, card into cards, cards into the root.
void SetCell(QJsonObject& root, int player, const char* category, const QJsonValue& value)
{
    QJsonArray cards = root.value("cards").toArray();
    QJsonObject card = cards.at(player).toObject();
    QJsonObject cells = card.value("cells").toObject();
    cells.insert(QLatin1String(category), value);
    card.insert("cells", cells);
    cards.replace(player, card);
    root.insert("cards", cards);
}

TEST(GameFile, AFileThatIsNotAWholeGameDoesNotLoad)
{
    const SavedGame game = TurnUnderWay();
    const QJsonObject valid = QJsonDocument::fromJson(GameFileBytes(game)).object();
    // Each damage breaks one rule the parser keeps; the valid file has two players, 0 and 1, so a
    // count of 3 leaves a card missing and player 2 is beyond them.
    const std::vector<Damage> damages = {
        {"a later version", [](QJsonObject& r) { r.insert("version", 2); }},
        {"another format", [](QJsonObject& r) { r.insert("format", "Quintok settings"); }},
        {"five players", [](QJsonObject& r) { r.insert("players", 5); }},
        {"a player count of 1.5", [](QJsonObject& r) { r.insert("players", 1.5); }},
        {"a card missing", [](QJsonObject& r) { r.insert("players", 3); }},
        {"no roll mode", [](QJsonObject& r) { r.remove("rollCollectively"); }},
        {"a cell with a leading zero", [](QJsonObject& r) { SetCell(r, 0, "CHANCE", "07"); }},
        {"a cell that is no number", [](QJsonObject& r) { SetCell(r, 0, "CHANCE", "x"); }},
        {"a cell as a number", [](QJsonObject& r) { SetCell(r, 0, "CHANCE", 7); }},
        {"a cell too large", [](QJsonObject& r) { SetCell(r, 0, "QUINTOK", "32768"); }},
        {"a category missing",
         [](QJsonObject& r) {
             // Player 1's card loses its SIXES cell, written back level by level as in SetCell.
             QJsonArray cards = r.value("cards").toArray();
             QJsonObject card = cards.at(1).toObject();
             QJsonObject cells = card.value("cells").toObject();
             cells.remove("SIXES");
             card.insert("cells", cells);
             cards.replace(1, card);
             r.insert("cards", cards);
         }},
        {"14 turns left",
         [](QJsonObject& r) {
             // Player 0's card gets a turns-left count of 14, which the parser must refuse.
             QJsonArray cards = r.value("cards").toArray();
             QJsonObject card = cards.at(0).toObject();
             card.insert("turnsLeft", 14);
             cards.replace(0, card);
             r.insert("cards", cards);
         }},
        {"a next player beyond the players", [](QJsonObject& r) { r.insert("nextPlayer", 2); }},
        {"a die of 7",
         [](QJsonObject& r) { SetInTurn(r, "dice", QJsonArray{7, 1, 1, 1, 1}); }},
        {"a die not rolled after a roll",
         [](QJsonObject& r) { SetInTurn(r, "dice", QJsonArray{0, 1, 1, 1, 1}); }},
        {"four dice", [](QJsonObject& r) { SetInTurn(r, "dice", QJsonArray{1, 1, 1, 1}); }},
        {"four rolls left", [](QJsonObject& r) { SetInTurn(r, "rollsLeft", 4); }},
        {"a die's own roll used in collective mode",
         [](QJsonObject& r) { SetInTurn(r, "dieRollsLeft", QJsonArray{2, 3, 3, 3, 3}); }},
        {"a turn of a player beyond the players", [](QJsonObject& r) { SetInTurn(r, "player", 2); }},
        {"a turn card with other turns left",
         [](QJsonObject& r) {
             // The turn is player 1's, whose card in the game holds 12 turns left; a turn card
             // holding 3 disagrees with it.
             QJsonObject card = Turn(r).value("card").toObject();
             card.insert("turnsLeft", 3);
             SetInTurn(r, "card", card);
         }},
        {"a logged turn scored in no category",
         [](QJsonObject& r) {
             // SEVENS names no category on the card, so the first logged turn scores nowhere.
             QJsonArray log = r.value("log").toArray();
             QJsonObject turn = log.at(0).toObject();
             turn.insert("scored", "SEVENS");
             log.replace(0, turn);
             r.insert("log", log);
         }},
        {"a logged roll of four dice",
         [](QJsonObject& r) {
             // The roll's rolled flags give four dice while its dice after the roll are five.
             QJsonArray log = r.value("log").toArray();
             QJsonObject turn = log.at(0).toObject();
             turn.insert("rolls", QJsonArray{QJsonObject{{"rolled", QJsonArray{true, true, true, true}},
                                                         {"after", QJsonArray{1, 2, 3, 4, 5}}}});
             log.replace(0, turn);
             r.insert("log", log);
         }},
        {"no hints count in the turn", [](QJsonObject& r) {
             // The turn is edited here without SetInTurn, since a key is removed rather than set.
             QJsonObject turn = Turn(r);
             turn.remove("hints");
             r.insert("turn", turn);
         }},
        {"a seat's player unknown",
         [](QJsonObject& r) {
             // robot is no kind of seat player the file knows; the second seat is valid, so only
             // the first one fails.
             r.insert("seats", QJsonArray{QJsonObject{{"name", ""}, {"player", "robot"}},
                                          QJsonObject{{"name", ""}, {"player", "person"}}});
         }},
        {"a seat's name longer than a seat takes",
         [](QJsonObject& r) {
             // A 16-character name at the first seat, which must be refused, not cut to fit.
             r.insert("seats", QJsonArray{QJsonObject{{"name", QString(16, u'a')}, {"player", "person"}},
                                          QJsonObject{{"name", ""}, {"player", "person"}}});
         }},
        {"one seat for two players",
         [](QJsonObject& r) { r.insert("seats", QJsonArray{QJsonObject{{"name", ""}, {"player", "person"}}}); }},
        {"a hold that is no flag",
         [](QJsonObject& r) { SetInTurn(r, "holds", QJsonArray{1, 0, 0, 0, 0}); }},
    };
    // Each damage starts from its own copy of the valid JSON, so one change never hides behind
    // another.
    for (const Damage& damage : damages) {
        QJsonObject root = valid;
        damage.change(root);
        EXPECT_FALSE(ParseGameFile(QJsonDocument(root).toJson()).has_value()) << damage.what;
    }
    const QByteArray bytes = GameFileBytes(game);
    // Half the bytes of a valid file are no longer whole JSON.
    EXPECT_FALSE(ParseGameFile(bytes.left(bytes.size() / 2)).has_value()) << "cut short";
    EXPECT_FALSE(ParseGameFile(QByteArray()).has_value()) << "empty";
    // A file without seats was played by persons at seats without names.
    QJsonObject unseated = valid;
    unseated.remove("seats");
    // The default seats of this game are what a file without seats reads as, so the result equals
    // the game itself.
    EXPECT_EQ(ParseGameFile(QJsonDocument(unseated).toJson()), game);
}

TEST(GameFile, KeepsTheSeatsNamesInAnyScriptAndWhoPlaysThem)
{
    SavedGame game = TurnUnderWay();
    game.Seats.Seats[0] = {QStringLiteral("Zoë 山田 أحمد"), SeatPlayer::Person};
    game.Seats.Seats[1] = {QString(), SeatPlayer::ComputerCasual};
    const auto read = ParseGameFile(GameFileBytes(game));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Seats.Seats[0], game.Seats.Seats[0]);
    EXPECT_EQ(read->Seats.Seats[1], game.Seats.Seats[1]);
    // Only the players' seats are kept.
    game.Seats.Seats[2] = {QStringLiteral("Nobody"), SeatPlayer::ComputerExpert};
    EXPECT_EQ(ParseGameFile(GameFileBytes(game))->Seats.Seats[2], Seat{});
}

TEST(GameFile, DiceAnIndividualTurnCannotReachDoNotLoad)
{
    const std::vector<SavedGame> steps = GameSteps(false, 1);
    const SavedGame game = steps.at(2);  // dice 1 to 3 rolled once
    ASSERT_TRUE(game.Turn);
    // The unchanged step loads, so each refusal below comes from its one change alone.
    ASSERT_TRUE(ParseGameFile(GameFileBytes(game)));
    for (const auto& change : std::vector<std::function<void(SavedDice&)>>{
             [](SavedDice& d) { d.Dice[4] = 3; },           // rolled with all its rolls left
             [](SavedDice& d) { d.DieRollsLeft[0] = 3; },   // a rolled die with all its rolls
             [](SavedDice& d) { d.HoldFlags[0] = true; },   // a hold without hold boxes
             [](SavedDice& d) { d.RollsLeft = 2; }}) {      // a collective roll
        // Each change starts from the step as saved, not from the one before.
        SavedGame changed = game;
        change(*changed.Turn);
        EXPECT_FALSE(ParseGameFile(GameFileBytes(changed)).has_value());
    }
}

// ----- the file in its folder -----

class GameInProgress : public ::testing::Test {
protected:
    QString Path() const { return folder.File(GameInProgressFileName); }

    // Members are built in order, so the folder exists before TurnUnderWay plays its game; gtest
    // builds a new fixture for each test, so each test gets an empty folder.
    TempFolder folder;
    const SavedGame game = TurnUnderWay();
};

TEST_F(GameInProgress, SavedGameIsOfferedAtTheNextOpening)
{
    {
        GameInProgressFile file(folder.Path());
        // Open comes first on every GameInProgressFile in these tests, before any Save; on an
        // empty folder it offers nothing.
        EXPECT_FALSE(file.Open().has_value());
        file.Save(game);
        EXPECT_TRUE(file.TakeProblems().empty());
    }
    // Once the object is gone, the folder holds the game file alone.
    EXPECT_EQ(folder.Entries(), QStringList{GameInProgressFileName});
    GameInProgressFile next(folder.Path());
    EXPECT_EQ(next.Open(), game);
    EXPECT_TRUE(next.TakeProblems().empty());
}

TEST_F(GameInProgress, AGameOverOrNotYetBegunLeavesNoFile)
{
    auto file = std::make_unique<GameInProgressFile>(folder.Path());
    file->Open();
    const std::vector<SavedGame> steps = GameSteps(true, 2);
    // The first step is the game's first roll, a game in progress, so a file is written.
    file->Save(steps.front());
    ASSERT_TRUE(QFile::exists(Path()));
    // The last step is the game over, and saving it removes the file.
    file->Save(steps.back());
    EXPECT_FALSE(QFile::exists(Path()));
    file->Save(steps.front());
    SavedGame fresh = steps.front();
    // A turn with a hold but no roll yet counts as not begun, so saving it removes the file
    // written just before.
    fresh.Turn = SavedDice{};
    fresh.Turn->HoldFlags[2] = true;  // a hold before the first roll
    file->Save(fresh);
    EXPECT_FALSE(QFile::exists(Path()));
    // The first object is ended before the next opens; while one is open, another over the same
    // folder is a second copy, as the test below shows.
    file.reset();
    // A finished game found at the start is removed without a word.
    ASSERT_TRUE(WriteBytes(Path(), GameFileBytes(steps.back())));
    GameInProgressFile next(folder.Path());
    EXPECT_FALSE(next.Open().has_value());
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_TRUE(next.TakeProblems().empty());
}

TEST_F(GameInProgress, ADamagedFileIsKeptAsideOnceAndToldOnce)
{
    // The first 100 bytes of a valid file are no whole JSON.
    const QByteArray damaged = GameFileBytes(game).left(100);
    ASSERT_TRUE(WriteBytes(Path(), damaged));
    {
        GameInProgressFile file(folder.Path());
        EXPECT_FALSE(file.Open().has_value());
        const auto problems = file.TakeProblems();
        ASSERT_EQ(problems.size(), 1u);
        // Other names where the damaged bytes now lie.
        EXPECT_EQ(problems[0].Why, FileProblem::Reason::DamagedKeptAside);
        EXPECT_EQ(problems[0].Path, Path());
        EXPECT_EQ(problems[0].Other, folder.File(DamagedGameInProgressFileName));
    }
    // Nothing is left at the game file's path; only the kept copy, byte for byte.
    EXPECT_EQ(folder.Entries(), QStringList{DamagedGameInProgressFileName});
    EXPECT_EQ(ReadBytes(folder.File(DamagedGameInProgressFileName)), damaged);
    {
        // The next start finds nothing to offer and nothing to tell.
        GameInProgressFile next(folder.Path());
        EXPECT_FALSE(next.Open().has_value());
        EXPECT_TRUE(next.TakeProblems().empty());
    }
    // A second damaged file does not replace the first one kept.
    ASSERT_TRUE(WriteBytes(Path(), "{}"));
    GameInProgressFile third(folder.Path());
    EXPECT_FALSE(third.Open().has_value());
    EXPECT_EQ(ReadBytes(folder.File(DamagedGameInProgressFileName)), damaged);
    // The second file kept takes the next free name, while the first keeps its bytes.
    EXPECT_EQ(ReadBytes(folder.File(QStringLiteral("Game in progress (damaged 2).json"))), "{}");
}

TEST_F(GameInProgress, ASecondCopyNeitherOffersNorWritesTheGameTheFirstPlays)
{
    auto first = std::make_unique<GameInProgressFile>(folder.Path());
    first->Open();
    first->Save(game);
    SavedGame later = game;
    // later differs from game, so a write by the second copy would show in the file.
    later.NextPlayer = 0;
    later.Turn.reset();

    GameInProgressFile second(folder.Path());
    // While the first copy is open, the second offers nothing and keeps no game.
    EXPECT_FALSE(second.Open().has_value());
    EXPECT_FALSE(second.Keeping());
    const auto problems = second.TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].What, FileProblem::Action::KeepGame);
    EXPECT_EQ(problems[0].Why, FileProblem::Reason::PlayedByAnotherCopy);
    // Saving and removing from the second copy do nothing and tell nothing more; the one problem
    // was told at Open.
    second.Save(later);
    second.Remove();
    EXPECT_TRUE(second.TakeProblems().empty());
    EXPECT_EQ(ParseGameFile(ReadBytes(Path())), game);

    // Once the first copy has ended, the next start offers its game.
    first.reset();
    GameInProgressFile third(folder.Path());
    EXPECT_EQ(third.Open(), game);
}

TEST_F(GameInProgress, AnotherAccountsFileIsNeitherOfferedNorReplacedNorRemoved)
{
    // Giving a file to another account takes root, so the test is skipped otherwise.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another account";
    const QByteArray bytes = GameFileBytes(game);
    ASSERT_TRUE(WriteBytes(Path(), bytes));
    // NobodyId now owns the file, so it is another account's.
    ASSERT_EQ(::chown(QFile::encodeName(Path()).constData(), NobodyId, NobodyId), 0);
    GameInProgressFile file(folder.Path());
    EXPECT_FALSE(file.Open().has_value());
    // Save and Remove both meet the other account's file, yet one problem is told in all.
    file.Save(GameSteps(true, 2).front());
    file.Remove();
    const auto problems = file.TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Why, FileProblem::Reason::OwnedByAnotherAccount);
    // The bytes are as written before the chown.
    EXPECT_EQ(ReadBytes(Path()), bytes);
}

TEST_F(GameInProgress, AFolderThatTakesNoFilesLetsTheGamePlayOnAndSaysSoOnce)
{
    const QString path = folder.Path();
    const bool passed = RunAsPlayer(path, [&] {
        // 0500 leaves the owner reading and searching the folder but not writing it, so no file
        // can be made there.
        PLAYER_CHECK(::chmod(QFile::encodeName(path).constData(), 0500) == 0);
        GameInProgressFile file(path);
        PLAYER_CHECK(!file.Open().has_value());
        const std::vector<SavedGame> steps = GameSteps(true, 2);
        // Five saves in a row fail, yet one problem, KeepGame, is told for them all.
        for (int i = 0; i < 5; ++i)
            file.Save(steps[static_cast<std::size_t>(i)]);
        const auto problems = file.TakeProblems();
        PLAYER_CHECK(problems.size() == 1);
        PLAYER_CHECK(problems[0].What == FileProblem::Action::KeepGame);
        // A later save fails again and tells nothing new.
        file.Save(steps[5]);
        PLAYER_CHECK(file.TakeProblems().empty());
        ::chmod(QFile::encodeName(path).constData(), 0700);
        return true;
    });
    EXPECT_TRUE(passed);
    // No game file was made in the folder.
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST(GameInProgressFolder, IsTheGamesFolderOnlyWhenNoOtherAccountMayWriteIt)
{
    // game is the game's own folder; own is the account's folder, here only compared with the
    // string returned.
    TempFolder game;
    const QString own = QStringLiteral("/home/ann/.local/share/quintok/");
    const QByteArray native = QFile::encodeName(game.Path());
    struct Case {
        mode_t mode;
        bool another;  // owned by another account
        // True when the game's folder is expected back, false when own is.
        bool beside;
    };
    // Only 0700 and 0755 owned by this account give the game's folder; 0770, 0777 and 01777 let
    // others write, and the last 0755 folder belongs to another account.
    for (const Case c : {Case{0700, false, true}, Case{0755, false, true},
                         Case{0770, false, false}, Case{0777, false, false},
                         Case{01777, false, false}, Case{0755, true, false}}) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.mode << (c.another ? " another's" : ""));
        // A case owned by another account needs root for its chown, so it is left out otherwise.
        if (c.another && ::geteuid() != 0)
            continue;
        ASSERT_EQ(::chmod(native.constData(), c.mode), 0);
        // Each case sets the owner afresh, so an earlier case does not carry over into the next.
        ASSERT_EQ(::chown(native.constData(), c.another ? NobodyId : ::geteuid(), ::getegid()), 0);
        EXPECT_EQ(GameInProgressFolder(game.Path(), own), c.beside ? game.Path() : own);
        // Without a folder of the account's own, the game's folder serves.
        EXPECT_EQ(GameInProgressFolder(game.Path(), QString()), game.Path());
    }
    ::chown(native.constData(), ::geteuid(), ::getegid());
    ::chmod(native.constData(), 0700);
}

}  // namespace
}  // namespace quintok::test
