#pragma once
// The history of finished games: an SQLite database in the player's own data
// folder, with every turn and roll of every game, the expert's values of the
// decisions where its table was at hand, and the figures the statistics ask
// for. Qt Core and SQL only; what goes wrong is reported as values.

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "game/card.h"
#include "game/match.h"
#include "game/scoring.h"
#include "storage/problem.h"

class QSqlQuery;

namespace quintok {

namespace expert {
struct GameReview;
}

// Who sat at a seat: a person, or the computer at one of its levels.
enum class SeatKind : int { Person = 0, Casual = 1, Expert = 2 };

struct SeatRecord {
    QString Name;
    SeatKind Kind = SeatKind::Person;
    bool operator==(const SeatRecord&) const = default;
};

// The expert's expected points still to come with the best choice and with
// the choice made at one decision; none where its table was not at hand.
struct DecisionValues {
    std::optional<double> Best;
    std::optional<double> Chosen;
    bool operator==(const DecisionValues&) const = default;
};

struct RecordedTurn {
    TurnLog Log;
    // The decision before each roll; empty where none was weighed.
    std::vector<DecisionValues> Rolls;
    DecisionValues Ending;              // the decision that ended the turn
    bool operator==(const RecordedTurn&) const = default;
};

struct RecordedGame {
    QDateTime Finished;  // kept to the second, in UTC
    bool RollCollectively = true;
    std::vector<SeatRecord> Seats;  // one per player, in column order
    std::vector<RecordedTurn> Turns;
    // The cards as the game ended, one per seat.
    std::vector<PlayerCard> Cards;
    bool operator==(const RecordedGame&) const = default;
};

// A finished match as the history keeps it, each player seated as given
// (or as "Player N", a person, where none is given).
RecordedGame RecordOf(const Match& match, bool rollCollectively,
                      std::vector<SeatRecord> seats = {},
                      QDateTime finished = QDateTime::currentDateTimeUtc());

// Adds the expert's values of each decision from its review of the same
// game's log; nothing when the review does not cover every turn.
void AddExpertValues(RecordedGame& game, const expert::GameReview& review);

// The game's turns as comma-separated values, one line per turn after a
// header line: seat, name, the player's turn number, the rolls, the dice
// submitted, the category (its name on the card, empty when none), the
// points, the total after the turn, and the expected points the turn's
// decisions gave away (empty where not weighed).
QByteArray TurnsCsv(const RecordedGame& game);

// Which games the statistics count.
struct StatisticsFilter {
    std::optional<bool> RollCollectively;  // none: both roll modes
    std::optional<bool> People;            // true: people's seats, false: the computer's
};

struct PlayerStatistics {
    QString Name;
    int Games = 0;
    double Mean = 0;
    int Best = 0;
    double UpperBonusShare = 0;  // 0 to 1
    double QuintokShare = 0;     // games with points in QUINTOK, 0 to 1
    // Expected points given away per game, over the games whose decisions
    // the expert weighed.
    std::optional<double> MeanGivenAway;
    std::array<double, CategoryCount> CategoryMeans{};  // an open cell counts 0
    // Final scores in buckets of HistogramWidth points: (bucket's lowest
    // score, games).
    std::vector<std::pair<int, int>> Histogram;
    // The points given away in each of the last TrendGames weighed games,
    // oldest first.
    std::vector<double> GivenAwayTrend;
};

struct HistoryStatistics {
    std::vector<PlayerStatistics> Players;  // most games first
    // The mean of each category over the expert's own seats (roll mode as
    // filtered); none without any.
    std::optional<std::array<double, CategoryCount>> ExpertCategoryMeans;
};

inline constexpr int HistogramWidth = 20;
inline constexpr int TrendGames = 50;

class GameHistory {
public:
    // The history in the player's own data folder.
    static QString DefaultPath();
    // The layout of the tables this program writes (the database's
    // user_version); an older file is brought up to it when opened.
    static constexpr int SchemaVersion = 2;

    // Nothing is opened until the history is first used. A history is used
    // on the thread that made it.
    explicit GameHistory(QString path = DefaultPath());
    ~GameHistory();
    GameHistory(const GameHistory&) = delete;
    GameHistory& operator=(const GameHistory&) = delete;

    const QString& Path() const { return path_; }

    // Records a finished game in one transaction, waiting a while for
    // another copy of the game that is recording at the same moment. Its id,
    // or none when it could not be recorded (TakeProblems says why). A
    // damaged file is first kept aside and a new history begun.
    std::optional<qint64> Record(const RecordedGame& game);

    // The game recorded last, and a recorded game read back.
    std::optional<qint64> LastGame();
    std::optional<RecordedGame> Game(qint64 id);
    int GameCount();

    HistoryStatistics Statistics(const StatisticsFilter& filter);

    // What went wrong since the last call, each problem once.
    std::vector<FileProblem> TakeProblems();

private:
    bool Open();
    // Opens the file and makes or upgrades its tables; a damaged file sets
    // damage to what was wrong and leaves it closed.
    bool Connect(QString* damage);
    // Moves a damaged file aside and reports it; false when it stays.
    bool KeepAside(const QString& why);
    // Keeps the file aside when the query failed on damage.
    bool Damaged(const QSqlQuery& query);
    void Report(FileProblem::Action what, FileProblem::Reason why, const QString& detail,
                const QString& other = {});
    std::optional<qint64> Insert(const RecordedGame& game, bool* damaged);

    QString path_;
    QString connection_;
    bool opened_ = false;
    bool failed_ = false;  // cannot be opened at all: no use trying again this run
    std::vector<FileProblem> problems_;
};

}  // namespace quintok
