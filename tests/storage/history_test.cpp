/*
 * Tests GameHistory, which records finished games in an SQLite file and reads them back, counts
 * them, upgrades older layouts, computes statistics and reports file problems once through
 * TakeProblems. Each test works in the fixture's temporary folder. SeededGame builds repeatable
 * finished games from test::RandomMatch, and RunSql writes to a file through its own Qt
 * connection, as another program would. The cases cover a turn-for-turn round trip, damaged or
 * foreign files set aside, a folder that cannot be made, two writer processes at once, a
 * first-layout upgrade and filtered statistics.
 */
#include "storage/history.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "tests/support/random_match.h"

namespace quintok {
namespace {

// Fixture whose QTemporaryDir gives each test an empty folder that is removed with the fixture, so
// files never leak between tests.
class History : public testing::Test {
protected:
    // Paths may name subfolders, as the blocker test does with "blocker/history.sqlite".
    QString File(const QString& name = QStringLiteral("history.sqlite")) const
    {
        return dir_.filePath(name);
    }
    QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::Files); }

    QTemporaryDir dir_;
};

// A finished game of players with a roll mode, from a seed.
RecordedGame SeededGame(int players, bool collective, std::uint64_t seed)
{
    // The seed fixes the random match, so equal arguments give an equal game, and the fixed UTC
    // finish time keeps Finished the same across calls.
    const Match match = test::RandomMatch(players, collective, seed);
    EXPECT_TRUE(match.IsOver());
    return RecordOf(match, collective, {},
                    QDateTime(QDate(2026, 12, 13), QTime(17, 30, 5), QTimeZone::utc()));
}

// Runs a statement on the file directly, as another program would.
void RunSql(const QString& path, const QStringList& statements)
{
    {
        // The connection gets its own name, "raw", and lives in an inner block so the database and
        // query are gone before removeDatabase, which Qt warns about while a connection is still
        // in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // Statements run in order, and the first failure stops the helper and prints the statement
        // with SQLite's error text.
        for (const QString& statement : statements)
            ASSERT_TRUE(query.exec(statement)) << qPrintable(statement) << ": "
                                               << qPrintable(query.lastError().text());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

TEST_F(History, SeededGamesAreReadBackTurnForTurn)
{
    // Both roll modes go to the same file, and each pass opens a new GameHistory on it, so the
    // second game is added to the first.
    for (const bool collective : {true, false}) {
        GameHistory history(File());
        RecordedGame game = SeededGame(3, collective, collective ? 7 : 8);
        // The expert's values where a table was at hand: on every decision
        // of the first turn, and on none of the rest.
        RecordedTurn& first = game.Turns.front();
        // One pair per logged roll, each one lower by 1: roll 0 gets {200.5, 199.25} and roll 1
        // gets {199.5, 198.25}. The exact turn comparison below needs these fractions back
        // unchanged.
        for (std::size_t r = 0; r < first.Log.Rolls.size(); ++r)
            first.Rolls.push_back({200.5 - static_cast<double>(r), 199.25 - static_cast<double>(r)});
        first.Ending = {180.125, 180.125};
        // Three players with at least 13 turns each give the 39 in the bound.
        ASSERT_GE(game.Turns.size(), 39u);  // 13 turns each, and lost or bonus turns

        // Record yields the new row id, and LastGame must report that same id.
        const std::optional<qint64> id = history.Record(game);
        ASSERT_TRUE(id);
        EXPECT_EQ(history.LastGame(), id);
        const std::optional<RecordedGame> back = history.Game(*id);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Seats, (std::vector<SeatRecord>{{"Player 1", SeatKind::Person},
                                                        {"Player 2", SeatKind::Person},
                                                        {"Player 3", SeatKind::Person}}));
        EXPECT_EQ(back->Finished, game.Finished);
        EXPECT_EQ(back->RollCollectively, collective);
        EXPECT_EQ(back->Cards, game.Cards);
        ASSERT_EQ(back->Turns.size(), game.Turns.size());
        for (std::size_t t = 0; t < game.Turns.size(); ++t)
            EXPECT_EQ(back->Turns[t], game.Turns[t]) << "turn " << t;
        // A sound file leaves nothing to report.
        EXPECT_TRUE(history.TakeProblems().empty());
    }
    // A fresh GameHistory on the file must count the games from both passes.
    EXPECT_EQ(GameHistory(File()).GameCount(), 2);
}

TEST_F(History, DamagedFileIsKeptAsideAndTheGameRecordedInANewOne)
{
    // Each case spoils the file at the path before any GameHistory opens it.
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
    };
    const std::vector<Case> cases = {
        {"not a database", [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // 5000 bytes of one letter, with no database header at all.
             file.write(QByteArray(5000, 'x'));
         }},
        {"pages overwritten", [this](const QString& path) {
             // A history of ten games whose pages after the first are noise.
             {
                 // The earlier history is scoped so it has closed the file before its bytes are
                 // overwritten, and ten games make the file larger than 8192 bytes.
                 GameHistory earlier(path);
                 for (int g = 0; g < 10; ++g)
                     ASSERT_TRUE(earlier.Record(SeededGame(2, true, static_cast<unsigned>(g))));
             }
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             ASSERT_GT(file.size(), 8192);
             // The first 4096 bytes stay as written, and every byte after them becomes a pattern
             // computed from its position.
             file.seek(4096);
             QByteArray noise(static_cast<int>(file.size()) - 4096, '\0');
             for (int i = 0; i < noise.size(); ++i)
                 noise[i] = static_cast<char>((i * 7919) >> 3);
             file.write(noise);
         }},
        {"another program's database", [](const QString& path) {
             // A sound SQLite file, but one holding only a table of its own.
             RunSql(path, {"CREATE TABLE notes (text TEXT)", "INSERT INTO notes VALUES ('mine')"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so a copy set aside by one case cannot be mistaken for
        // another's.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        c.damage(path);
        // Whatever journal the damaged file left is not brought in.
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        // The damaged bytes are kept to compare with the copy that GameHistory sets aside.
        const QByteArray bytes = before.readAll();
        before.close();

        GameHistory history(path);
        const RecordedGame game = SeededGame(2, true, 99);
        const std::optional<qint64> id = history.Record(game);
        ASSERT_TRUE(id);
        // Exactly one problem is expected, and its Other path must name a file with the damaged
        // bytes unchanged.
        const std::vector<FileProblem> problems = history.TakeProblems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].Why, FileProblem::Reason::DamagedKeptAside);
        QFile kept(problems[0].Other);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << qPrintable(problems[0].Other);
        EXPECT_EQ(kept.readAll(), bytes);
        // The new file holds only the game just recorded.
        EXPECT_EQ(history.GameCount(), 1);
        EXPECT_EQ(history.Game(*id)->Turns, game.Turns);
        // Told once: the new file gives nothing more to tell.
        ASSERT_TRUE(history.Record(game));
        EXPECT_TRUE(history.TakeProblems().empty());
    }
}

TEST_F(History, AFolderThatCannotBeMadeLosesOnlyTheRecord)
{
    // A plain empty file takes the name of the folder the history needs, so the folder cannot be
    // made.
    QFile blocker(File(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    GameHistory history(File(QStringLiteral("blocker/history.sqlite")));
    // With no file, Record gives no id.
    EXPECT_FALSE(history.Record(SeededGame(1, true, 3)));
    const std::vector<FileProblem> problems = history.TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Why, FileProblem::Reason::FolderNotMade);
    // Not tried again, nor told again, for the rest of the run.
    EXPECT_FALSE(history.Record(SeededGame(1, true, 4)));
    EXPECT_TRUE(history.TakeProblems().empty());
}

TEST_F(History, TwoCopiesRecordingAtOnceAreBothRecorded)
{
    constexpr int Games = 25;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < 2; ++w) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // HISTORY_WRITER_PATH names a helper program given the file, the game count and a number
        // that differs per writer. Both start before either is awaited, so they write at the same
        // time.
        writer->start(QStringLiteral(HISTORY_WRITER_PATH),
                      {File(), QString::number(Games), QString::number(1000 * (w + 1))});
        writers.push_back(std::move(writer));
    }
    for (auto& writer : writers) {
        // Each writer gets up to 50 seconds.
        ASSERT_TRUE(writer->waitForFinished(50000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0);
    }
    GameHistory history(File());
    EXPECT_EQ(history.GameCount(), 2 * Games);
    // Every game whole: its seats and every turn of its two cards.
    for (qint64 id = 1; id <= 2 * Games; ++id) {
        const std::optional<RecordedGame> game = history.Game(id);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Seats.size(), 2u);
        EXPECT_GE(game->Turns.size(), 26u);
    }
}

TEST_F(History, AFirstLayoutFileIsUpgradedWithItsGamesKept)
{
    // The first layout: no expert's values, no hints, no indexes.
    RunSql(File(), {
        "CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT NOT NULL,"
        " roll_mode INTEGER NOT NULL, players INTEGER NOT NULL)",
        "CREATE TABLE seats (game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
        " seat INTEGER NOT NULL, name TEXT NOT NULL, kind INTEGER NOT NULL,"
        " final_score INTEGER NOT NULL, upper_bonus INTEGER NOT NULL, quintok INTEGER NOT NULL,"
        " c0 INTEGER, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 INTEGER, c6 INTEGER,"
        " c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 INTEGER, c11 INTEGER, c12 INTEGER,"
        " PRIMARY KEY (game_id, seat))",
        "CREATE TABLE turns (game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
        " turn INTEGER NOT NULL, seat INTEGER NOT NULL, card_before TEXT NOT NULL,"
        " category INTEGER, dice TEXT NOT NULL, bonus_roll INTEGER NOT NULL,"
        " points INTEGER NOT NULL, PRIMARY KEY (game_id, turn))",
        "CREATE TABLE rolls (game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
        " turn INTEGER NOT NULL, roll INTEGER NOT NULL, rolled TEXT NOT NULL,"
        " dice TEXT NOT NULL, PRIMARY KEY (game_id, turn, roll))",
        "INSERT INTO games VALUES (1, '2026-01-02T03:04:05Z', 1, 1)",
        "INSERT INTO seats VALUES (1, 0, 'Ann', 0, 17, 0, 0,"
        " NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 17)",
        "INSERT INTO turns VALUES (1, 0, 0, '13,,,,,,,,,,,,,', 12, '35156', 0, 17)",
        "INSERT INTO rolls VALUES (1, 0, 0, '10000', '35000')",
        "INSERT INTO rolls VALUES (1, 0, 1, '01000', '35000')",
        "PRAGMA user_version = 1",
    });
    // The file already holds a first-layout game at version 1 when GameHistory opens it.
    GameHistory history(File());
    const std::optional<RecordedGame> old = history.Game(1);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Seats, (std::vector<SeatRecord>{{"Ann", SeatKind::Person}}));
    EXPECT_FALSE(old->RollCollectively);
    ASSERT_EQ(old->Turns.size(), 1u);
    EXPECT_EQ(old->Turns[0].Log.Result.Scored, Category::Chance);
    EXPECT_EQ(old->Turns[0].Log.Rolls.size(), 2u);
    // Columns the first layout lacks read back as no hints and empty decision values.
    EXPECT_EQ(old->Turns[0].Log.Hints, 0);
    EXPECT_EQ(old->Turns[0].Ending, DecisionValues{});
    // The seat row's last card column, 17, reads back as the Chance cell.
    EXPECT_EQ(CellValue(old->Cards[0].Chance), 17);

    // Now in the current layout, and recording the expert's values.
    RecordedGame game = SeededGame(1, true, 5);
    // Values on the new game must survive the round trip, which needs the columns the upgrade
    // adds.
    game.Turns[0].Ending = {12.5, 10.0};
    const std::optional<qint64> id = history.Record(game);
    ASSERT_TRUE(id);
    EXPECT_EQ(history.Game(*id)->Turns[0].Ending, (DecisionValues{12.5, 10.0}));
    EXPECT_TRUE(history.TakeProblems().empty());
    // A separate "check" connection inspects the upgraded file: its user_version must equal
    // SchemaVersion and the seats_by_name index must exist.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(File());
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), GameHistory::SchemaVersion);
        ASSERT_TRUE(query.exec(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'seats_by_name'")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toInt(), 1);
    }
    db.close();
    // Dropping the last handle before removeDatabase avoids Qt's warning about a connection still
    // in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

// A finished card with the cells given, in table order ("" for open).
PlayerCard Card(const std::array<const char*, CategoryCount>& cells)
{
    // Each category in table order gets its string through CellOf, and "" leaves the cell open.
    PlayerCard card;
    for (int c = 0; c < CategoryCount; ++c)
        CellOf(card, static_cast<Category>(c)) = cells[static_cast<std::size_t>(c)];
    return card;
}

TEST_F(History, StatisticsOfASmallHistory)
{
    // Ann: 3 games, two collective; Bot, the expert, one collective game.
    //            1s   2s   3s    4s    5s    6s    SS    LS    FH    3K    4K    Q     C
    const PlayerCard bonusAndQuintok =  // upper 63 + 35, lower 30+0+25+0+0+50+20 = 223
        Card({"3", "6", "9", "12", "15", "18", "30", "0", "25", "0", "0", "50", "20"});
    const PlayerCard plain =  // upper 10, lower 30+40+0+20+0+0+22 = 122
        Card({"1", "2", "3", "4", "0", "0", "30", "40", "0", "20", "0", "0", "22"});
    const PlayerCard lostTurn =  // upper 5, CHANCE open: 5 + 15 = 20
        Card({"1", "4", "0", "0", "0", "0", "0", "0", "0", "15", "0", "0", ""});
    // Builds a bare game with no rolls, just one turn per seat with TurnsLeft 1 to carry the
    // decision values.
    const auto game = [](bool collective, std::vector<SeatRecord> seats,
                         std::vector<PlayerCard> cards, std::optional<double> given) {
        RecordedGame g;
        g.Finished = QDateTime::currentDateTimeUtc();
        g.RollCollectively = collective;
        g.Seats = std::move(seats);
        g.Cards = std::move(cards);
        // One turn per seat carries the values (none where given is none).
        for (int s = 0; s < static_cast<int>(g.Seats.size()); ++s) {
            RecordedTurn turn;
            turn.Log.Player = s;
            turn.Log.Before.TurnsLeft = 1;
            if (given)
                turn.Ending = {*given + 10 * s, 10.0 * s};
            g.Turns.push_back(turn);
        }
        return g;
    };
    const SeatRecord ann{"Ann", SeatKind::Person};
    const SeatRecord bot{"Bot", SeatKind::Expert};
    GameHistory history(File());
    ASSERT_TRUE(history.Record(game(true, {ann, bot}, {bonusAndQuintok, plain}, 4.0)));
    ASSERT_TRUE(history.Record(game(true, {ann}, {plain}, 8.0)));
    ASSERT_TRUE(history.Record(game(false, {ann}, {lostTurn}, std::nullopt)));

    // An empty filter takes every game.
    const HistoryStatistics all = history.Statistics({});
    ASSERT_EQ(all.Players.size(), 2u);
    const PlayerStatistics& a = all.Players[0];
    EXPECT_EQ(a.Name, "Ann");
    EXPECT_EQ(a.Games, 3);
    // (223 + 122 + 20) / 3 comes to about 121.67.
    EXPECT_DOUBLE_EQ(a.Mean, (223 + 122 + 20) / 3.0);
    EXPECT_EQ(a.Best, 223);
    EXPECT_DOUBLE_EQ(a.UpperBonusShare, 1 / 3.0);
    EXPECT_DOUBLE_EQ(a.QuintokShare, 1 / 3.0);
    ASSERT_TRUE(a.MeanGivenAway);
    EXPECT_DOUBLE_EQ(*a.MeanGivenAway, 6.0);  // the unweighed game does not count
    // Ann's weighed games in recorded order: 4.0, then 8.0.
    EXPECT_EQ(a.GivenAwayTrend, (std::vector<double>{4.0, 8.0}));
    // Scores are counted in buckets of ten keyed by their lower bound, so 20, 122 and 223 fall in
    // 20, 120 and 220.
    EXPECT_EQ(a.Histogram, (std::vector<std::pair<int, int>>{{20, 1}, {120, 1}, {220, 1}}));
    // The open Chance on the lost-turn card counts as 0.
    EXPECT_DOUBLE_EQ(a.CategoryMeans[static_cast<std::size_t>(Category::Chance)], (20 + 22 + 0) / 3.0);
    EXPECT_DOUBLE_EQ(a.CategoryMeans[static_cast<std::size_t>(Category::Ones)], 5 / 3.0);
    EXPECT_EQ(all.Players[1].Name, "Bot");
    EXPECT_DOUBLE_EQ(*all.Players[1].MeanGivenAway, 4.0);
    ASSERT_TRUE(all.ExpertCategoryMeans);
    // Bot's only card is plain, whose large straight is 40.
    EXPECT_DOUBLE_EQ((*all.ExpertCategoryMeans)[static_cast<std::size_t>(Category::LargeStraight)], 40);

    // With only the second field set, true keeps the Person seats and false keeps the Expert
    // seats.
    const HistoryStatistics people = history.Statistics({std::nullopt, true});
    ASSERT_EQ(people.Players.size(), 1u);
    EXPECT_EQ(people.Players[0].Name, "Ann");
    const HistoryStatistics computer = history.Statistics({std::nullopt, false});
    ASSERT_EQ(computer.Players.size(), 1u);
    EXPECT_EQ(computer.Players[0].Name, "Bot");
    // Only Ann's one non-collective game remains: score 20, no decision values and no Expert seat,
    // so both optional results stay empty.
    const HistoryStatistics oneByOne = history.Statistics({false, std::nullopt});
    ASSERT_EQ(oneByOne.Players.size(), 1u);
    EXPECT_EQ(oneByOne.Players[0].Games, 1);
    EXPECT_EQ(oneByOne.Players[0].Best, 20);
    EXPECT_FALSE(oneByOne.Players[0].MeanGivenAway);
    EXPECT_FALSE(oneByOne.ExpertCategoryMeans);
}

}  // namespace
}  // namespace quintok
