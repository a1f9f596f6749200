#include "ui/chartparts.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLocale>
#include <QPalette>
#include <QValueAxis>
#include <QTabWidget>
#include <QTableWidget>

namespace quintok {

QTableWidget* ChartParts::NewTable(const QStringList& columns, int rows, const QString& rowName,
                                   int firstRow)
{
    auto* table = new QTableWidget(rows, static_cast<int>(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    QStringList rowLabels;
    for (int r = 0; r < rows; ++r)
        rowLabels << rowName.arg(r + firstRow);
    table->setVerticalHeaderLabels(rowLabels);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrows move from cell to cell.
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

void ChartParts::SetCell(QTableWidget* table, int row, int column, double value, int decimals)
{
    auto* item = new QTableWidgetItem(QLocale().toString(value, 'f', decimals));
    item->setData(Qt::UserRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

void ChartParts::StyleWindow(QWidget& window, const HistoryLook& look)
{
    QPalette own = window.palette();
    own.setColor(QPalette::Window, look.Main);
    own.setColor(QPalette::WindowText, look.Text);
    window.setPalette(own);
    window.setAutoFillBackground(true);
}

void ChartParts::StyleChart(QChart* chart, const HistoryLook& look, const QString& title)
{
    chart->setTitle(title);
    chart->setBackgroundBrush(look.Main);
    chart->setTitleBrush(look.Text);
    chart->legend()->setLabelColor(look.Text);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    // The room goes to the plot rather than to a wide frame round it.
    chart->setMargins(QMargins(6, 6, 6, 6));
}

void ChartParts::StyleAxes(QChart* chart, const HistoryLook& look, const QString& horizontal,
                           const QString& vertical)
{
    const QList<QAbstractAxis*> axes = chart->axes();
    for (QAbstractAxis* axis : axes) {
        axis->setTitleText(axis->orientation() == Qt::Horizontal ? horizontal : vertical);
        axis->setTitleBrush(look.Text);
        axis->setLabelsColor(look.Text);
        QColor grid = look.Text;
        grid.setAlpha(60);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(look.Text);
        // A label is shown whole or, where it would run into the next, not
        // at all: a number or a category cut to "..." says nothing.
        axis->setTruncateLabels(false);
        // A category axis, a value axis too, keeps the range it was given.
        auto* values = qobject_cast<QValueAxis*>(axis);
        if (values && axis->type() == QAbstractAxis::AxisTypeValue) {
            // Round steps: 0, 50, 100 rather than 0, 27.5, 55.
            values->applyNiceNumbers();
            if (values->labelFormat().isEmpty())
                values->setLabelFormat(QStringLiteral("%g"));
        }
    }
}

QWidget* ChartParts::Pages(const QString& title, QChart* chart, QTableWidget* table, int columns,
                           int lines)
{
    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(view->fontMetrics().averageCharWidth() * columns,
                         view->fontMetrics().height() * lines);
    view->setAccessibleName(title);
    auto* pages = new QTabWidget;
    // The tabs and the table keep the desktop's own colours, whose text
    // reads on their background; the program's colours are the chart's.
    QPalette desktop = pages->palette();
    const QPalette standard = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                           QPalette::ButtonText, QPalette::Base, QPalette::Text})
        desktop.setColor(role, standard.color(role));
    pages->setPalette(desktop);
    pages->setAccessibleName(title);
    pages->addTab(view, tr("Chart"));
    pages->addTab(table, tr("Table"));
    pages->setTabToolTip(1, tr("The same numbers, cell by cell"));
    table->setAccessibleName(tr("%1, as a table").arg(title));
    return pages;
}

}  // namespace quintok
