/*
 * Converts finished games to and from their recorded form, records them on a background thread and
 * opens the review and statistics windows over the history file. Record copies the game, its log
 * and any expert table, then hands them to a one-thread pool. That task weighs the decisions,
 * writes the record and gathers file problems. ShowReview without a game and ShowStatistics first
 * wait for that pool, so what they read includes every game already handed to Record. Problems
 * from every path pass through Untold, so each one reaches a told callback only once per service.
 */
#include "ui/historyservice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include "game/expert/review.h"
#include "ui/reviewwindow.h"
#include "ui/statisticswindow.h"

namespace quintok {

namespace {

// A seat past the end of Players counts as a person, so a game with fewer Players entries than
// cards still gives every seat a kind.
SeatKind KindOf(const FinishedGame& game, std::size_t p)
{
    switch (p < game.Players.size() ? game.Players[p] : SeatPlayer::Person) {
    case SeatPlayer::ComputerExpert:
        return SeatKind::Expert;
    case SeatPlayer::ComputerCasual:
        return SeatKind::Casual;
    case SeatPlayer::Person:
        break;
    }
    return SeatKind::Person;
}

}  // namespace

RecordedGame RecordOf(const FinishedGame& game)
{
    RecordedGame record;
    // The finish time is taken here in UTC, when Record is called, not when the worker writes the
    // record.
    record.Finished = QDateTime::currentDateTimeUtc();
    record.RollCollectively = game.RollCollectively;
    record.Cards = game.Cards;
    // One seat per card. A missing or empty name becomes the seat's number counted from one, so an
    // unnamed third seat is "Player 3".
    for (std::size_t p = 0; p < game.Cards.size(); ++p) {
        QString name = p < game.Names.size() ? game.Names[p] : QString();
        if (name.isEmpty())
            name = QStringLiteral("Player %1").arg(p + 1);
        record.Seats.push_back({name, KindOf(game, p)});
    }
    // Each turn goes in with its two further parts left empty.
    for (const TurnLog& turn : game.Log.Turns)
        record.Turns.push_back(RecordedTurn{turn, {}, {}});
    return record;
}

// The reverse of RecordOf. A seat whose name equals its own default comes back with an empty name,
// so unnamed seats stay unnamed after a round trip; a name typed as exactly that default is also
// read back as empty.
FinishedGame FinishedOf(const RecordedGame& game)
{
    FinishedGame finished;
    finished.RollCollectively = game.RollCollectively;
    finished.Cards = game.Cards;
    for (std::size_t p = 0; p < game.Seats.size(); ++p) {
        const SeatRecord& seat = game.Seats[p];
        // "Player 2" as recorded is the seat called by its number.
        finished.Names.push_back(seat.Name == QStringLiteral("Player %1").arg(p + 1) ? QString()
                                                                                    : seat.Name);
        finished.Players.push_back(seat.Kind == SeatKind::Expert   ? SeatPlayer::ComputerExpert
                                   : seat.Kind == SeatKind::Casual ? SeatPlayer::ComputerCasual
                                                                   : SeatPlayer::Person);
    }
    for (const RecordedTurn& turn : game.Turns)
        finished.Log.Turns.push_back(turn.Log);
    return finished;
}

HistoryService::HistoryService(QString path) : path_(std::move(path))
{
    // With one thread, records reach the file in the order Record was called.
    recorder_.setMaxThreadCount(1);
    // The thread stays for the run once made: a game ends rarely, and the
    // next record then needs no new thread.
    recorder_.setExpiryTimeout(-1);
}

HistoryService::~HistoryService() { recorder_.waitForDone(); }

void HistoryService::WaitForRecords() { recorder_.waitForDone(); }

// Called from the worker and from the window thread, hence the lock. Each new problem is pushed
// onto told_ before the next is checked, so a duplicate within one call is also passed on only
// once.
std::vector<FileProblem> HistoryService::Untold(std::vector<FileProblem> problems)
{
    const std::lock_guard lock(toldLock_);
    std::vector<FileProblem> untold;
    for (FileProblem& problem : problems) {
        if (std::find(told_.begin(), told_.end(), problem) != told_.end())
            continue;
        told_.push_back(problem);
        untold.push_back(std::move(problem));
    }
    return untold;
}

void HistoryService::Record(const FinishedGame& game, const TableFor& tables, ProblemsTold told)
{
    // Without a tables callback, or while the table for this roll mode is not ready, the game is
    // recorded without expert values.
    const expert::Table* table = tables ? tables(game.RollCollectively) : nullptr;
    // The game and the table are copied: the window thread goes on at once.
    auto record = std::make_shared<RecordedGame>(RecordOf(game));
    auto log = std::make_shared<GameLog>(game.Log);
    std::shared_ptr<const expert::Table> weigh =
        table ? std::make_shared<const expert::Table>(*table) : nullptr;
    // The task captures this; the destructor's waitForDone keeps the service alive until the task
    // ends.
    recorder_.start([this, record, log, weigh, told = std::move(told)] {
        if (weigh)
            AddExpertValues(*record, expert::ReviewGame(*weigh, *log));
        GameHistory history(path_);
        history.Record(*record);
        std::vector<FileProblem> problems = Untold(history.TakeProblems());
        // The callback runs on the application's thread through a queued call. With no application
        // object left, the problems are not passed on.
        if (!problems.empty() && told && QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [told, problems = std::move(problems)] { told(problems); }, Qt::QueuedConnection);
        }
    });
}

void HistoryService::ShowReview(QWidget* parent, const std::optional<FinishedGame>& game,
                                const TableFor& tables, const HistoryLook& look,
                                ProblemsTold told)
{
    std::optional<FinishedGame> shown = game;
    if (!shown) {
        // The last game recorded, once any game still being recorded is in.
        WaitForRecords();
        GameHistory history(path_);
        if (const std::optional<qint64> last = history.LastGame())
            if (const std::optional<RecordedGame> recorded = history.Game(*last))
                shown = FinishedOf(*recorded);
        if (told) {
            if (std::vector<FileProblem> problems = Untold(history.TakeProblems()); !problems.empty())
                told(problems);
        }
    }
    // Reached when no game was given and none is recorded, or the last one could not be read back.
    if (!shown) {
        QMessageBox box(QMessageBox::NoIcon, ReviewWindow::tr("Game Review"),
                        ReviewWindow::tr("No game has been recorded yet. The review of a game "
                                         "can be seen once it has ended."),
                        QMessageBox::Ok, parent);
        box.exec();
        return;
    }
    const expert::Table* table = tables ? tables(shown->RollCollectively) : nullptr;
    ReviewWindow window(MakeReviewData(*shown, table), look, parent);
    // A table still being worked out fills the review in once it is ready.
    if (table == nullptr && tables)
        window.FillInOnceWeighed([game = *shown, tables]() -> std::optional<ReviewData> {
            const expert::Table* ready = tables(game.RollCollectively);
            if (ready == nullptr)
                return std::nullopt;
            return MakeReviewData(game, ready);
        });
    window.exec();
}

void HistoryService::ShowStatistics(QWidget* parent, const HistoryLook& look, ProblemsTold told)
{
    WaitForRecords();
    GameHistory history(path_);
    // The window is built before the problems are taken, so problems met while it reads the
    // history are told as well.
    StatisticsWindow window(history, look, parent);
    if (told) {
        if (std::vector<FileProblem> problems = Untold(history.TakeProblems()); !problems.empty())
            told(problems);
    }
    window.exec();
}

}  // namespace quintok

