#pragma once
// What the history windows' charts share: the program's colours on a chart,
// and each chart beside a table of the same numbers that the keyboard and a
// screen reader reach.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "ui/historywindows.h"

class QAbstractAxis;
class QChart;
class QTableWidget;
class QWidget;

namespace quintok {

class ChartParts {
    Q_DECLARE_TR_FUNCTIONS(quintok::ChartParts)
public:
    // A read-only table with a column per name and rows named by rowName
    // ("Turn %1") from firstRow on.
    static QTableWidget* NewTable(const QStringList& columns, int rows, const QString& rowName,
                                  int firstRow);
    // A cell holding value as its data, shown with the decimals given.
    static void SetCell(QTableWidget* table, int row, int column, double value, int decimals);
    // A history window in the program's colours.
    static void StyleWindow(QWidget& window, const HistoryLook& look);
    static void StyleChart(QChart* chart, const HistoryLook& look, const QString& title);
    // The axes of the chart in the program's colours, with their titles.
    static void StyleAxes(QChart* chart, const HistoryLook& look, const QString& horizontal,
                          const QString& vertical);
    // The chart and its table as two pages of one tab widget; the chart is
    // given at least the room of lines lines of columns characters.
    static QWidget* Pages(const QString& title, QChart* chart, QTableWidget* table,
                          int columns = 50, int lines = 16);
};

}  // namespace quintok
