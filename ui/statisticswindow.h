#pragma once
// The statistics of the recorded games: per player name the games, mean,
// best, the share with the upper bonus and with a QUINTOK, the points given
// away; a histogram of final scores, each category's mean against the
// expert's, and the trend of the points given away; filtered by roll mode
// and by person or computer.

#include <QDialog>

#include "storage/history.h"
#include "ui/historywindows.h"

class QComboBox;
class QTableWidget;
class QChart;
class QVBoxLayout;

namespace quintok {

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // Reads the statistics at once, and again whenever a filter changes.
    StatisticsWindow(GameHistory& history, const HistoryLook& look, QWidget* parent = nullptr);

    const HistoryStatistics& Shown() const { return statistics_; }

private:
    void Query();
    void ShowPlayer();

    GameHistory& history_;
    HistoryLook look_;
    HistoryStatistics statistics_;
    QComboBox* mode_ = nullptr;
    QComboBox* seats_ = nullptr;
    QComboBox* player_ = nullptr;
    QTableWidget* players_ = nullptr;
    QChart* histogram_ = nullptr;
    QTableWidget* histogramTable_ = nullptr;
    QChart* categories_ = nullptr;
    QTableWidget* categoriesTable_ = nullptr;
    QChart* trend_ = nullptr;
    QTableWidget* trendTable_ = nullptr;
};

}  // namespace quintok
