/*
 * Keeps a record of finished games in an SQLite file and reads it back for replays, CSV export and
 * statistics. RecordOf turns a finished match into a RecordedGame, AddExpertValues optionally
 * fills in the expert's values, and GameHistory::Record writes it in one transaction. Every public
 * GameHistory call goes through Open first, which connects lazily, makes or upgrades the tables,
 * and once it fails refuses every later call. A file found damaged is renamed aside, and the next
 * Open starts a new, empty history. Problems go into problems_, each one kept once, until
 * TakeProblems hands them out.
 */
#include "storage/history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <atomic>

#include "game/expert/review.h"

namespace quintok {

namespace {

// SQLite's own codes for a file that is not a database or is damaged.
bool IsDamage(const QSqlError& error)
{
    // Any other error, a busy or locked file among them, is not treated as damage: callers report
    // it as a system problem and leave the file where it is.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

// DefaultPath places this name inside the application's data folder.
QString FileName() { return QStringLiteral("history.sqlite"); }

// The tables as this program writes them. The first layout (user_version 1)
// had no expert's values, no hints and no indexes; Upgrade adds them.
const char* const CreateTables[] = {
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " finished TEXT NOT NULL,"          // ISO 8601, UTC, to the second
    " roll_mode INTEGER NOT NULL,"      // 0 all unheld dice together, 1 each die on its own
    " players INTEGER NOT NULL)",
    "CREATE TABLE seats ("
    " game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
    " seat INTEGER NOT NULL,"           // 0 to 3, in column order
    " name TEXT NOT NULL,"
    " kind INTEGER NOT NULL,"           // 0 person, 1 casual computer, 2 expert computer
    " final_score INTEGER NOT NULL,"
    " upper_bonus INTEGER NOT NULL,"    // 1 when the upper bonus was won
    " quintok INTEGER NOT NULL,"        // 1 when QUINTOK holds points
    // the final cells, in table order; null for a category left open
    " c0 INTEGER, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 INTEGER, c6 INTEGER,"
    " c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 INTEGER, c11 INTEGER, c12 INTEGER,"
    " given_away REAL,"                 // expected points given away; null when not weighed
    " PRIMARY KEY (game_id, seat))",
    "CREATE TABLE turns ("
    " game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
    " turn INTEGER NOT NULL,"           // in the order played, from 0
    " seat INTEGER NOT NULL,"
    " card_before TEXT NOT NULL,"       // turns left, then the thirteen cells, comma-separated
    " category INTEGER,"                // null when the roller was closed with nothing scored
    " dice TEXT NOT NULL,"              // the dice as submitted, five digits
    " bonus_roll INTEGER NOT NULL,"
    " points INTEGER NOT NULL,"         // the scored cell after the turn
    " hints INTEGER NOT NULL DEFAULT 0,"
    " best_value REAL, chosen_value REAL,"  // the expert's values of the ending
    " PRIMARY KEY (game_id, turn))",
    "CREATE TABLE rolls ("
    " game_id INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
    " turn INTEGER NOT NULL,"
    " roll INTEGER NOT NULL,"           // from 0
    " rolled TEXT NOT NULL,"            // five flags, 1 for a die rolled
    " dice TEXT NOT NULL,"              // the dice after the roll, five digits
    " best_value REAL, chosen_value REAL,"  // the expert's values of the decision before it
    " PRIMARY KEY (game_id, turn, roll))",
};

// IF NOT EXISTS lets the same statements run on a new file and after an upgrade, even where some
// of the indexes already exist.
const char* const CreateIndexes[] = {
    "CREATE INDEX IF NOT EXISTS seats_by_name ON seats (name, game_id)",
    "CREATE INDEX IF NOT EXISTS seats_by_kind ON seats (kind)",
    "CREATE INDEX IF NOT EXISTS games_by_mode ON games (roll_mode)",
};

// From the first layout to the second.
const char* const UpgradeFrom1[] = {
    "ALTER TABLE seats ADD COLUMN given_away REAL",
    "ALTER TABLE turns ADD COLUMN hints INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE turns ADD COLUMN best_value REAL",
    "ALTER TABLE turns ADD COLUMN chosen_value REAL",
    "ALTER TABLE rolls ADD COLUMN best_value REAL",
    "ALTER TABLE rolls ADD COLUMN chosen_value REAL",
};

// One digit per die, clamped to 0..9 so each die always takes exactly one character: dice
// 3,3,5,6,1 give "33561", and a value of 12 would be written as "9".
QString DiceText(const DiceValues& dice)
{
    QString text;
    for (const auto die : dice)
        text += QChar(u'0' + std::clamp<int>(die, 0, 9));
    return text;
}

// The reverse of DiceText. It reads at most five characters; a character that is not a digit
// becomes 0, and dice past the end of the text stay 0, so "35" gives 3,5,0,0,0.
DiceValues DiceFrom(const QString& text)
{
    DiceValues dice{};
    for (int i = 0; i < 5 && i < text.size(); ++i)
        dice[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(text[i].digitValue() < 0 ? 0 : text[i].digitValue());
    return dice;
}

// The turns left, then one field for each category in table order, joined by commas. An empty cell
// becomes an empty field, so a card with 12 turns left and only its first cell at 3 begins
// "12,3,,".
QString CardText(const PlayerCard& card)
{
    QStringList fields{QString::number(card.TurnsLeft)};
    for (int c = 0; c < CategoryCount; ++c)
        fields << QString::fromStdString(CellOf(card, static_cast<Category>(c)));
    return fields.join(QLatin1Char(','));
}

// QStringList::value returns empty text past the end and toInt gives 0 for text that is not a
// number, so a short or garbled field list produces 0 turns and empty cells instead of failing.
PlayerCard CardFrom(const QString& text)
{
    PlayerCard card;
    const QStringList fields = text.split(QLatin1Char(','));
    card.TurnsLeft = static_cast<std::int16_t>(fields.value(0).toInt());
    for (int c = 0; c < CategoryCount; ++c)
        CellOf(card, static_cast<Category>(c)) = fields.value(c + 1).toStdString();
    return card;
}

// An absent value becomes a null QVariant typed as Double, which is bound as SQL NULL.
QVariant Nullable(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

// An SQL NULL comes back as nullopt, so an unweighed value stays distinguishable from a weighed 0.
std::optional<double> OptionalDouble(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

}  // namespace

// Builds the record of a finished match without any expert values: turns are copied from the match
// log with empty Rolls and Ending, and each seat's final card comes from match.Card.
RecordedGame RecordOf(const Match& match, bool rollCollectively, std::vector<SeatRecord> seats,
                      QDateTime finished)
{
    RecordedGame game;
    game.Finished = finished;
    game.RollCollectively = rollCollectively;
    const int players = match.NumberOfPlayers();
    // Seats past the player count are dropped, and missing seats are added with default values, so
    // Seats and Cards both end up with one entry per player.
    seats.resize(static_cast<std::size_t>(players));
    for (int p = 0; p < players; ++p) {
        SeatRecord& seat = seats[static_cast<std::size_t>(p)];
        // A seat with no name is given a 1-based label, so seat 0 becomes "Player 1".
        if (seat.Name.isEmpty())
            seat.Name = QStringLiteral("Player %1").arg(p + 1);
        game.Cards.push_back(match.Card(p));
    }
    game.Seats = std::move(seats);
    for (const TurnLog& turn : match.Log().Turns)
        game.Turns.push_back(RecordedTurn{turn, {}, {}});
    return game;
}

// Copies the review's values into the game's turns. A turn count that differs leaves the game
// untouched. A player mismatch or a turn with no decisions stops at that turn, and the turns
// before it keep their new values. Each decision but the last belongs to a roll, and the last is
// the ending: three decisions give two roll values and the ending.
void AddExpertValues(RecordedGame& game, const expert::GameReview& review)
{
    if (review.Turns.size() != game.Turns.size())
        return;
    for (std::size_t t = 0; t < game.Turns.size(); ++t) {
        RecordedTurn& turn = game.Turns[t];
        const expert::TurnReview& weighed = review.Turns[t];
        if (weighed.Player != turn.Log.Player || weighed.Decisions.empty())
            return;
        turn.Rolls.clear();
        for (std::size_t d = 0; d + 1 < weighed.Decisions.size(); ++d)
            turn.Rolls.push_back({weighed.Decisions[d].Best, weighed.Decisions[d].Chosen});
        const expert::DecisionReview& ending = weighed.Decisions.back();
        turn.Ending = {ending.Best, ending.Chosen};
    }
}

// Produces one CSV row per recorded turn, with CRLF line ends and UTF-8 text. The turn column
// counts each seat's own turns from 1. The total column is the card's total after this turn.
// given_away is printed to three decimals only when every decision of the turn was weighed;
// otherwise the field is empty.
QByteArray TurnsCsv(const RecordedGame& game)
{
    QByteArray csv = "seat,name,turn,rolls,dice,category,points,total,given_away\r\n";
    // Only the name is free text, so only the name is quoted, with any inner quote doubled as CSV
    // requires: a"b becomes "a""b".
    const auto quoted = [](const QString& text) {
        QString inner = text;
        inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + inner + QLatin1Char('"');
    };
    std::vector<int> turns(game.Seats.size(), 0);
    for (const RecordedTurn& turn : game.Turns) {
        const auto seat = static_cast<std::size_t>(turn.Log.Player);
        // A turn logged for a seat outside the seat list has no name to print and is left out.
        if (seat >= game.Seats.size())
            continue;
        const TurnResult& result = turn.Log.Result;
        // The scored points are written into the copy of the card so that the total includes this
        // turn.
        PlayerCard after = turn.Log.Before;
        if (result.Scored)
            CellOf(after, *result.Scored) = std::to_string(turn.Log.Points);
        // Starts false when the roll values do not match the rolls one for one. An unreviewed turn
        // has no roll values, so any turn that rolled starts unweighed.
        bool weighed = turn.Rolls.size() == turn.Log.Rolls.size();
        double given = 0;
        const auto add = [&](const DecisionValues& values) {
            // Once a value is missing, weighed stays false and the sum stops. For example, roll
            // values (10,8) and (9,9) with ending (12,11) give 2+0+1 = 3.000.
            weighed = weighed && values.Best && values.Chosen;
            if (weighed)
                given += *values.Best - *values.Chosen;
        };
        for (const DecisionValues& values : turn.Rolls)
            add(values);
        add(turn.Ending);
        // A turn that scored nothing has an empty category and is shown with 0 points.
        const std::string_view category =
            result.Scored ? CategoryNames[static_cast<std::size_t>(*result.Scored)] : std::string_view();
        QStringList fields;
        fields << QString::number(seat + 1) << quoted(game.Seats[seat].Name)
               << QString::number(++turns[seat])
               << QString::number(turn.Log.Rolls.size()) << DiceText(result.Dice)
               << QString::fromLatin1(category.data(), static_cast<qsizetype>(category.size()))
               << QString::number(result.Scored ? turn.Log.Points : 0)
               << QString::number(CalculateTotals(after).TotalScore)
               << (weighed ? QString::number(given, 'f', 3) : QString());
        csv += fields.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    return csv;
}

// The folder may not exist yet; Open creates it before connecting.
QString GameHistory::DefaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(FileName());
}

// A single atomic counter per process gives each object a distinct connection name, such as
// quintok-history-0 and then quintok-history-1.
GameHistory::GameHistory(QString path) : path_(std::move(path))
{
    // Each history has a connection of its own, so that two of them (on two
    // threads, or a test's two writers) never share one.
    static std::atomic<int> made{0};
    connection_ = QStringLiteral("quintok-history-%1").arg(made.fetch_add(1));
}

// The connection is fetched with open set to false, so it is not opened again just to be closed
// before its name is removed.
GameHistory::~GameHistory()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// Paths are stored with native separators. A problem equal to one already waiting is dropped, so a
// query that fails the same way each time reaches the player once.
void GameHistory::Report(FileProblem::Action what, FileProblem::Reason why, const QString& detail,
                         const QString& other)
{
    FileProblem problem;
    problem.What = what;
    problem.Path = QDir::toNativeSeparators(path_);
    problem.Why = why;
    problem.Detail = detail;
    problem.Other = QDir::toNativeSeparators(other);
    problem.NoEarlierFile = true;
    if (std::find(problems_.begin(), problems_.end(), problem) == problems_.end())
        problems_.push_back(problem);
}

// Leaves the list empty, so each problem is handed out once.
std::vector<FileProblem> GameHistory::TakeProblems() { return std::exchange(problems_, {}); }

// Repeated calls after success return true at once. After a failure, failed_ makes every later
// call return false without trying again. The second attempt happens only when the first found
// damage and KeepAside moved the file; it then connects to a new file at the same path.
bool GameHistory::Open()
{
    if (opened_)
        return true;
    if (failed_)
        return false;
    const QString folder = QFileInfo(path_).absolutePath();
    // Without the folder the file cannot be made, and the history stays closed for this object's
    // lifetime.
    if (!QDir().mkpath(folder)) {
        failed_ = true;
        Report(FileProblem::Action::Record, FileProblem::Reason::FolderNotMade, qt_error_string(), folder);
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString damage;
        if (Connect(&damage)) {
            opened_ = true;
            return true;
        }
        if (damage.isEmpty() || attempt == 1 || !KeepAside(damage))
            break;
    }
    failed_ = true;
    return false;
}

// Opens the file and makes sure it holds this program's tables. Damage is written to *damage
// instead of being reported, so that Open can move the file aside and try again; any other failure
// is reported here.
bool GameHistory::Connect(QString* damage)
{
    QSqlDatabase db = QSqlDatabase::contains(connection_)
                          ? QSqlDatabase::database(connection_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid()) {
        Report(FileProblem::Action::Record, FileProblem::Reason::System, db.lastError().text());
        return false;
    }
    // An existing connection is reused, so after KeepAside this opens a new file at the same path.
    db.setDatabaseName(path_);
    // Another copy of the game recording at the same moment holds the file
    // for a few milliseconds; it is waited for rather than given up on.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open()) {
        Report(FileProblem::Action::Record, FileProblem::Reason::System, db.lastError().text());
        return false;
    }
    QSqlQuery query(db);
    // The error is captured before the ROLLBACK, because running ROLLBACK replaces the query's
    // last error. The rollback also ends any transaction left open before the database is closed.
    const auto fail = [&] {
        const QSqlError error = query.lastError();
        query.exec(QStringLiteral("ROLLBACK"));
        query.finish();
        db.close();
        if (IsDamage(error))
            *damage = error.text();
        else
            Report(FileProblem::Action::Record, FileProblem::Reason::System, error.text());
        return false;
    };
    // A file that is not a database, or one another program made, is found
    // out before anything is written to it: its layout version and tables
    // read in one transaction, so that another copy making the tables of a
    // new file at that moment is seen before or after, never half way.
    if (!query.exec(QStringLiteral("BEGIN")))
        return fail();
    // user_version is 0 in any database this program has not stamped.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail();
    int version = query.value(0).toInt();
    // A count of zero schema objects means an empty, new file.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return fail();
    bool empty = query.value(0).toInt() == 0;
    query.finish();
    if (!query.exec(QStringLiteral("COMMIT")))
        return fail();
    // Tables without this program's version stamp belong to another program. The file is treated
    // like a damaged one and moved aside, never written to.
    if (!empty && version == 0) {
        query.finish();
        db.close();
        *damage = QStringLiteral("not a history");
        return false;
    }
    // Write-ahead logging: readers never wait for a writer, and a copy
    // killed while it writes leaves the file as it was.
    // A game recorded is never lost to a crash of the game; only the last
    // games before a power cut may be, which a synchronous write at each
    // game's end would save at a cost every game pays.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL"))
        || !query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"))
        || !query.exec(QStringLiteral("PRAGMA foreign_keys=ON")))
        return fail();
    // The tables are made or upgraded in one write transaction, looked at
    // again inside it, so that two copies opening a new file at once do not
    // both make them.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail();
    // Read again under the write lock, because another copy may have made or upgraded the tables
    // between the COMMIT above and this BEGIN IMMEDIATE.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail();
    version = query.value(0).toInt();
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return fail();
    empty = query.value(0).toInt() == 0;
    const auto run = [&](const auto& statements) {
        for (const char* statement : statements)
            if (!query.exec(QString::fromLatin1(statement)))
                return false;
        return true;
    };
    // An empty file gets every table and index. A first-layout file gets the new columns and then
    // the indexes. Any other older version gets the indexes only.
    if (empty) {
        if (!run(CreateTables) || !run(CreateIndexes))
            return fail();
    } else if (version < SchemaVersion) {
        if (version == 1 && !run(UpgradeFrom1))
            return fail();
        if (!run(CreateIndexes))
            return fail();
    }
    // A newer program's file is used as it is: it keeps every column this
    // one writes and reads.
    if ((empty || version < SchemaVersion)
        && !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)))
        return fail();
    // LIMIT 0 reads no rows, but the statement fails when any of the four tables is missing, so a
    // stamped file without them is reported rather than used.
    if (!query.exec(QStringLiteral("SELECT 1 FROM games, seats, turns, rolls LIMIT 0")))
        return fail();
    if (!query.exec(QStringLiteral("COMMIT")))
        return fail();
    // The connection stays open for the object's later calls.
    return true;
}

// The connection is closed first so the file can be renamed. The kept name is the path plus
// ".damaged-" and a UTC stamp to the second. When that name is taken, "-2" through "-99" are
// tried, and after that the last name is used anyway, where the rename can then fail.
bool GameHistory::KeepAside(const QString& why)
{
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::database(connection_, false).close();
    // With opened_ false and failed_ untouched, the next Open connects again and makes a new file
    // at the old path.
    opened_ = false;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = QStringLiteral("%1.damaged-%2").arg(path_, stamp);
    for (int n = 2; QFileInfo::exists(kept) && n < 100; ++n)
        kept = QStringLiteral("%1.damaged-%2-%3").arg(path_, stamp).arg(n);
    QFile file(path_);
    if (!file.rename(kept)) {
        Report(FileProblem::Action::Record, FileProblem::Reason::DamagedCopyNotKept,
               file.errorString());
        return false;
    }
    // The journal of the damaged file goes with it, never into the new one.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // A journal file that cannot be moved with the kept copy is deleted instead, so the new
        // file never replays it.
        if (QFileInfo::exists(path_ + suffix) && !QFile::rename(path_ + suffix, kept + suffix))
            QFile::remove(path_ + suffix);
    }
    // The problem names the kept copy in Other, so the player can find it.
    Report(FileProblem::Action::Record, FileProblem::Reason::DamagedKeptAside, why, kept);
    return true;
}

// Used after a read query fails. Damage moves the file aside, so the next call to Open starts a
// new history; other errors are not reported here.
bool GameHistory::Damaged(const QSqlQuery& query)
{
    const QSqlError error = query.lastError();
    if (!IsDamage(error))
        return false;
    KeepAside(error.text());
    return true;
}

// When the insert meets damage, the file has already been moved aside, and the second attempt
// records the game into a new, empty history. Any other failure was reported by Insert and ends at
// once.
std::optional<qint64> GameHistory::Record(const RecordedGame& game)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!Open())
            return std::nullopt;
        bool damaged = false;
        if (const std::optional<qint64> id = Insert(game, &damaged))
            return id;
        if (!damaged)
            return std::nullopt;
        // Kept aside: the game goes into a new history.
    }
    return std::nullopt;
}

// Writes the game, its seats, turns and rolls inside one BEGIN IMMEDIATE transaction, so a failure
// at any row leaves none of the game behind. Returns the new games id, which every child row uses
// as game_id.
std::optional<qint64> GameHistory::Insert(const RecordedGame& game, bool* damaged)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    // Takes the error from the query that failed, finishes it, then rolls back through the main
    // query. Damage sets *damaged and moves the file aside; anything else becomes a system
    // problem.
    const auto fail = [&](QSqlQuery& failed) -> std::optional<qint64> {
        const QSqlError error = failed.lastError();
        failed.finish();
        query.exec(QStringLiteral("ROLLBACK"));
        query.finish();
        if (IsDamage(error)) {
            *damaged = true;
            KeepAside(error.text());
        } else {
            Report(FileProblem::Action::Record, FileProblem::Reason::System, error.text());
        }
        return std::nullopt;
    };
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(query);

    query.prepare(QStringLiteral(
        "INSERT INTO games (finished, roll_mode, players) VALUES (?, ?, ?)"));
    query.addBindValue(game.Finished.toUTC().toString(Qt::ISODate));
    // Stored as 0 when all unheld dice roll together and 1 when each die rolls on its own; Game
    // reads it back the same way.
    query.addBindValue(game.RollCollectively ? 0 : 1);
    query.addBindValue(static_cast<int>(game.Seats.size()));
    if (!query.exec())
        return fail(query);
    const qint64 id = query.lastInsertId().toLongLong();

    // What each seat's decisions gave away, where every one was weighed.
    std::vector<std::optional<double>> givenAway(game.Seats.size(), 0.0);
    for (const RecordedTurn& turn : game.Turns) {
        const auto seat = static_cast<std::size_t>(turn.Log.Player);
        // Once a seat is null, its later turns are skipped.
        if (seat >= givenAway.size() || !givenAway[seat])
            continue;
        const auto add = [&](const DecisionValues& values) {
            if (!values.Best || !values.Chosen)
                givenAway[seat].reset();
            else if (givenAway[seat])
                *givenAway[seat] += *values.Best - *values.Chosen;
        };
        if (turn.Rolls.size() != turn.Log.Rolls.size())
            givenAway[seat].reset();
        for (const DecisionValues& values : turn.Rolls)
            add(values);
        add(turn.Ending);
    }

    QSqlQuery seats(db);
    seats.prepare(QStringLiteral(
        "INSERT INTO seats (game_id, seat, name, kind, final_score, upper_bonus, quintok,"
        " c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, given_away)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (std::size_t s = 0; s < game.Seats.size(); ++s) {
        // A seat without a card is stored with an empty card's totals and all categories open.
        const PlayerCard card = s < game.Cards.size() ? game.Cards[s] : PlayerCard{};
        seats.addBindValue(id);
        seats.addBindValue(static_cast<int>(s));
        seats.addBindValue(game.Seats[s].Name);
        seats.addBindValue(static_cast<int>(game.Seats[s].Kind));
        seats.addBindValue(CalculateTotals(card).TotalScore);
        // upper_bonus is 1 exactly when the upper section has no shortfall left.
        seats.addBindValue(UpperBonusShortfall(card) == 0 ? 1 : 0);
        seats.addBindValue(CellValue(card.Quintok) > 0 ? 1 : 0);
        for (int c = 0; c < CategoryCount; ++c) {
            const std::string& cell = CellOf(card, static_cast<Category>(c));
            // An empty cell is bound as a typed null Int, so NULL in the column marks a category
            // left open; Game reads NULL back as an empty cell.
            seats.addBindValue(cell.empty() ? QVariant(QMetaType(QMetaType::Int))
                                            : QVariant(CellValue(cell)));
        }
        seats.addBindValue(Nullable(givenAway[s]));
        if (!seats.exec())
            return fail(seats);
    }

    QSqlQuery turns(db);
    turns.prepare(QStringLiteral(
        "INSERT INTO turns (game_id, turn, seat, card_before, category, dice, bonus_roll, points,"
        " hints, best_value, chosen_value) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    QSqlQuery rolls(db);
    rolls.prepare(QStringLiteral(
        "INSERT INTO rolls (game_id, turn, roll, rolled, dice, best_value, chosen_value)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // The turn number counts turns across the whole game from 0, not per seat as in the CSV.
    for (std::size_t t = 0; t < game.Turns.size(); ++t) {
        const RecordedTurn& turn = game.Turns[t];
        const TurnResult& result = turn.Log.Result;
        turns.addBindValue(id);
        turns.addBindValue(static_cast<int>(t));
        turns.addBindValue(turn.Log.Player);
        turns.addBindValue(CardText(turn.Log.Before));
        turns.addBindValue(result.Scored ? QVariant(static_cast<int>(*result.Scored))
                                         : QVariant(QMetaType(QMetaType::Int)));
        turns.addBindValue(DiceText(result.Dice));
        turns.addBindValue(result.BonusRoll ? 1 : 0);
        turns.addBindValue(turn.Log.Points);
        turns.addBindValue(turn.Log.Hints);
        turns.addBindValue(Nullable(turn.Ending.Best));
        turns.addBindValue(Nullable(turn.Ending.Chosen));
        if (!turns.exec())
            return fail(turns);
        // Each roll becomes its own row. A roll without expert values is stored with NULL values.
        for (std::size_t r = 0; r < turn.Log.Rolls.size(); ++r) {
            const RollStep& step = turn.Log.Rolls[r];
            QString rolled;
            for (const bool die : step.Rolled)
                rolled += die ? QLatin1Char('1') : QLatin1Char('0');
            const DecisionValues values = r < turn.Rolls.size() ? turn.Rolls[r] : DecisionValues{};
            rolls.addBindValue(id);
            rolls.addBindValue(static_cast<int>(t));
            rolls.addBindValue(static_cast<int>(r));
            rolls.addBindValue(rolled);
            rolls.addBindValue(DiceText(step.After));
            rolls.addBindValue(Nullable(values.Best));
            rolls.addBindValue(Nullable(values.Chosen));
            if (!rolls.exec())
                return fail(rolls);
        }
    }
    // Only this commit makes the game visible to other connections.
    if (!query.exec(QStringLiteral("COMMIT")))
        return fail(query);
    return id;
}

// max(id) is NULL on an empty table, so an empty history gives nullopt, the same as a failure.
std::optional<qint64> GameHistory::LastGame()
{
    if (!Open())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("SELECT max(id) FROM games")) || !query.next()) {
        Damaged(query);
        return std::nullopt;
    }
    if (query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toLongLong();
}

// Returns 0 both for an empty history and for one that cannot be read.
int GameHistory::GameCount()
{
    if (!Open())
        return 0;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM games")) || !query.next()) {
        Damaged(query);
        return 0;
    }
    return query.value(0).toInt();
}

// Reads the game back in four queries: the game row, then its seats, its turns in order, and its
// rolls in order. An id that is not in the file gives nullopt and reports nothing.
std::optional<RecordedGame> GameHistory::Game(qint64 id)
{
    if (!Open())
        return std::nullopt;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    // Each result is read once in order, so the query need not keep rows for going back.
    query.setForwardOnly(true);
    RecordedGame game;
    query.prepare(QStringLiteral("SELECT finished, roll_mode FROM games WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        Damaged(query);
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    // The text was written in ISO form in UTC, so it parses back to the same moment.
    game.Finished = QDateTime::fromString(query.value(0).toString(), Qt::ISODate);
    game.RollCollectively = query.value(1).toInt() == 0;

    query.prepare(QStringLiteral(
        "SELECT name, kind, c0, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12"
        " FROM seats WHERE game_id = ? ORDER BY seat"));
    query.addBindValue(id);
    if (!query.exec()) {
        Damaged(query);
        return std::nullopt;
    }
    while (query.next()) {
        game.Seats.push_back({query.value(0).toString(), static_cast<SeatKind>(query.value(1).toInt())});
        PlayerCard card;
        for (int c = 0; c < CategoryCount; ++c) {
            const QVariant cell = query.value(2 + c);
            CellOf(card, static_cast<Category>(c)) =
                cell.isNull() ? std::string() : std::to_string(cell.toInt());
        }
        game.Cards.push_back(card);
    }

    query.prepare(QStringLiteral(
        "SELECT seat, card_before, category, dice, bonus_roll, points, hints, best_value,"
        " chosen_value FROM turns WHERE game_id = ? ORDER BY turn"));
    query.addBindValue(id);
    if (!query.exec()) {
        Damaged(query);
        return std::nullopt;
    }
    while (query.next()) {
        RecordedTurn turn;
        turn.Log.Player = query.value(0).toInt();
        turn.Log.Before = CardFrom(query.value(1).toString());
        if (!query.value(2).isNull())
            turn.Log.Result.Scored = static_cast<Category>(query.value(2).toInt());
        turn.Log.Result.Dice = DiceFrom(query.value(3).toString());
        turn.Log.Result.BonusRoll = query.value(4).toInt() != 0;
        turn.Log.Points = query.value(5).toInt();
        turn.Log.Hints = query.value(6).toInt();
        turn.Ending = {OptionalDouble(query.value(7)), OptionalDouble(query.value(8))};
        game.Turns.push_back(std::move(turn));
    }

    query.prepare(QStringLiteral(
        "SELECT turn, rolled, dice, best_value, chosen_value FROM rolls WHERE game_id = ?"
        " ORDER BY turn, roll"));
    query.addBindValue(id);
    if (!query.exec()) {
        Damaged(query);
        return std::nullopt;
    }
    while (query.next()) {
        // A roll row whose turn was not read is skipped, so Turns[t] is never indexed out of
        // range.
        const auto t = static_cast<std::size_t>(query.value(0).toInt());
        if (t >= game.Turns.size())
            continue;
        RollStep step;
        const QString rolled = query.value(1).toString();
        for (int i = 0; i < 5 && i < rolled.size(); ++i)
            step.Rolled[static_cast<std::size_t>(i)] = rolled[i] == QLatin1Char('1');
        step.After = DiceFrom(query.value(2).toString());
        game.Turns[t].Log.Rolls.push_back(step);
        const DecisionValues values{OptionalDouble(query.value(3)), OptionalDouble(query.value(4))};
        game.Turns[t].Rolls.push_back(values);
    }
    // A turn whose rolls were never weighed reads back with no values for
    // them, as it was given.
    for (RecordedTurn& turn : game.Turns) {
        // all_of is also true for a turn with no rolls. A turn whose roll values are all absent
        // gets empty Rolls, as RecordOf gives it, so TurnsCsv counts it as unweighed.
        if (std::all_of(turn.Rolls.begin(), turn.Rolls.end(),
                        [](const DecisionValues& values) { return values == DecisionValues{}; }))
            turn.Rolls.clear();
    }
    return game;
}

// Groups seats by name, not by seat or kind, with the most games first and ties by name. An open
// category counts as 0 in its mean through coalesce. avg ignores NULL given_away values, so the
// mean is null only when none of a player's games was weighed.
HistoryStatistics GameHistory::Statistics(const StatisticsFilter& filter)
{
    HistoryStatistics statistics;
    if (!Open())
        return statistics;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    // " WHERE 1" gives every filter a clause it can extend with " AND ...", and it holds when
    // there is no filter.
    QString where = QStringLiteral(" WHERE 1");
    if (filter.RollCollectively)
        where += QStringLiteral(" AND g.roll_mode = %1").arg(*filter.RollCollectively ? 0 : 1);
    // The people filter goes into a separate clause because the expert means below use only the
    // mode filter and add their own kind test.
    QString seatsWhere = where;
    if (filter.People)
        seatsWhere += *filter.People ? QStringLiteral(" AND s.kind = 0") : QStringLiteral(" AND s.kind <> 0");
    QString categoryMeans;
    // Builds one extra column per category, such as ", avg(coalesce(s.c0, 0))", read back from
    // column 7 onward.
    for (int c = 0; c < CategoryCount; ++c)
        categoryMeans += QStringLiteral(", avg(coalesce(s.c%1, 0))").arg(c);

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT s.name, count(*), avg(s.final_score), max(s.final_score), avg(s.upper_bonus),"
            " avg(s.quintok), avg(s.given_away)%1"
            " FROM seats s JOIN games g ON g.id = s.game_id%2"
            " GROUP BY s.name ORDER BY count(*) DESC, s.name")
                        .arg(categoryMeans, seatsWhere))) {
        Damaged(query);
        return statistics;
    }
    while (query.next()) {
        PlayerStatistics player;
        player.Name = query.value(0).toString();
        player.Games = query.value(1).toInt();
        player.Mean = query.value(2).toDouble();
        player.Best = query.value(3).toInt();
        player.UpperBonusShare = query.value(4).toDouble();
        player.QuintokShare = query.value(5).toDouble();
        player.MeanGivenAway = OptionalDouble(query.value(6));
        for (int c = 0; c < CategoryCount; ++c)
            player.CategoryMeans[static_cast<std::size_t>(c)] = query.value(7 + c).toDouble();
        statistics.Players.push_back(std::move(player));
    }

    // Integer division puts each score into a bucket starting at a multiple of HistogramWidth.
    // With a width of 50, a score of 237 falls in bucket 2, which starts at 100.
    if (!query.exec(QStringLiteral(
            "SELECT s.name, s.final_score / %1, count(*) FROM seats s JOIN games g"
            " ON g.id = s.game_id%2 GROUP BY s.name, s.final_score / %1 ORDER BY s.name, 2")
                        .arg(HistogramWidth)
                        .arg(seatsWhere))) {
        Damaged(query);
        return statistics;
    }
    // Looks up a player by name with a linear search; histogram rows for a name not in Players are
    // dropped.
    const auto find = [&](const QString& name) -> PlayerStatistics* {
        for (PlayerStatistics& player : statistics.Players)
            if (player.Name == name)
                return &player;
        return nullptr;
    };
    while (query.next()) {
        if (PlayerStatistics* player = find(query.value(0).toString()))
            player->Histogram.emplace_back(query.value(1).toInt() * HistogramWidth,
                                           query.value(2).toInt());
    }

    // The trend of each player: the last weighed games, through the index by
    // name and game.
    QSqlQuery trend(db);
    trend.setForwardOnly(true);
    // Takes the most recent weighed games first, up to TrendGames of them, with the player's name
    // bound rather than written into the text. The rows are then reversed so that the trend runs
    // from oldest to newest.
    trend.prepare(QStringLiteral(
        "SELECT s.given_away FROM seats s JOIN games g ON g.id = s.game_id%1"
        " AND s.name = ? AND s.given_away IS NOT NULL ORDER BY s.game_id DESC LIMIT %2")
                      .arg(seatsWhere)
                      .arg(TrendGames));
    for (PlayerStatistics& player : statistics.Players) {
        trend.addBindValue(player.Name);
        if (!trend.exec()) {
            Damaged(trend);
            return statistics;
        }
        while (trend.next())
            player.GivenAwayTrend.push_back(trend.value(0).toDouble());
        std::reverse(player.GivenAwayTrend.begin(), player.GivenAwayTrend.end());
    }

    // Averages the categories over every expert seat that passes the mode filter, whatever the
    // people filter says. The leading count tells an empty result from real averages.
    if (!query.exec(QStringLiteral("SELECT count(*)%1 FROM seats s JOIN games g ON g.id = s.game_id%2"
                                   " AND s.kind = %3")
                        .arg(categoryMeans, where)
                        .arg(static_cast<int>(SeatKind::Expert)))
        || !query.next()) {
        Damaged(query);
        return statistics;
    }
    // With no expert seats, ExpertCategoryMeans stays unset instead of holding zeros.
    if (query.value(0).toInt() > 0) {
        std::array<double, CategoryCount> means{};
        for (int c = 0; c < CategoryCount; ++c)
            means[static_cast<std::size_t>(c)] = query.value(1 + c).toDouble();
        statistics.ExpertCategoryMeans = means;
    }
    return statistics;
}

}  // namespace quintok
