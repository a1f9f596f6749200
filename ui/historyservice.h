#pragma once
// The history windows and the recording of finished games, as the part of
// the program loaded on first use provides them (and the tests use them
// directly).

#include <QString>
#include <QThreadPool>
#include <memory>
#include <mutex>
#include <vector>

#include "storage/history.h"
#include "ui/historywindows.h"

namespace quintok {

class HistoryService final : public HistoryWindows {
public:
    explicit HistoryService(QString path = GameHistory::DefaultPath());
    // Waits for a game still being recorded.
    ~HistoryService() override;

    void Record(const FinishedGame& game, const TableFor& tables, ProblemsTold told) override;
    void ShowReview(QWidget* parent, const std::optional<FinishedGame>& game,
                    const TableFor& tables, const HistoryLook& look,
                    ProblemsTold told) override;
    void ShowStatistics(QWidget* parent, const HistoryLook& look, ProblemsTold told) override;

    // Waits until every game handed to Record is in the file.
    void WaitForRecords();
    const QString& Path() const { return path_; }

private:
    // The problems not told before in this run.
    std::vector<FileProblem> Untold(std::vector<FileProblem> problems);

    QString path_;
    QThreadPool recorder_;  // one thread: games are recorded in the order they end
    std::mutex toldLock_;
    std::vector<FileProblem> told_;
};

// A finished game as the history records it.
RecordedGame RecordOf(const FinishedGame& game);
// And a recorded game as the review takes it.
FinishedGame FinishedOf(const RecordedGame& game);

}  // namespace quintok
