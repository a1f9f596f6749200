#pragma once
// The review of one game: each player's running total, expected final score
// and the points each turn gave away, as charts and as tables a screen
// reader reads; the biggest mistakes and each player's skill and luck in
// words; the charts saved as a picture and the turns as values.

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/expert/review.h"
#include "storage/history.h"
#include "ui/historywindows.h"

class QTableWidget;
class QLabel;
class QTabWidget;
class QChart;
class QAbstractAxis;

namespace quintok {

// What the review shows, worked out before the window opens.
struct ReviewData {
    RecordedGame Game;  // the expert's values added where weighed
    std::array<std::vector<int>, MaxPlayers> Totals;  // see expert::RunningTotals
    std::optional<expert::GameReview> Expert;         // none without the table
};

// The review's figures for a game; the table may be null.
ReviewData MakeReviewData(const FinishedGame& game, const expert::Table* table);

class ReviewWindow : public QDialog {
    Q_OBJECT
public:
    ReviewWindow(ReviewData data, const HistoryLook& look, QWidget* parent = nullptr);

    // The three charts as one picture, and the turns as comma-separated
    // values; false when the file cannot be written.
    bool SaveChartsPicture(const QString& path);
    bool SaveTurns(const QString& path);

    // Without the expert's table when it opened, the window asks weigh now
    // and then until it gives the game weighed, and then shows it whole.
    void FillInOnceWeighed(std::function<std::optional<ReviewData>()> weigh);
    static constexpr int WeighInterval = 500;  // milliseconds

    // The sentences below the charts.
    QString MistakesText() const;
    QString SkillAndLuckText() const;

private:
    void SavePictureAsked();
    void SaveTurnsAsked();
    QString PlayerName(int player) const;
    QString DecisionWords(const expert::Choice& choice, const DiceValues& dice) const;

    void Fill();

    ReviewData data_;
    HistoryLook look_;
    QWidget* body_ = nullptr;
    QWidget* charts_ = nullptr;
};

}  // namespace quintok
