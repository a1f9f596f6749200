/*
 * Shows the statistics a GameHistory reports for the chosen filters, with a table of players and
 * three charts, each paired with a table. The constructor builds the widgets, runs Query once, and
 * only then connects the combo boxes. Query turns the filter choices into a StatisticsFilter and
 * stores the result in statistics_. It then fills the player table, refills the player combo and
 * calls ShowPlayer. ShowPlayer reads only statistics_ and the player combo's index, and rebuilds
 * all three charts and their tables from scratch.
 */
#include "ui/statisticswindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "ui/chartparts.h"

namespace quintok {

namespace {

// Takes a share as a fraction and writes it as a whole percent in the current locale: 0.25 gives
// "25%" and 0.256 rounds to "26%".
QString Percent(double share) { return QLocale().toString(share * 100, 'f', 0) + QLatin1Char('%'); }

// Keeps the raw value under Qt::UserRole beside the formatted text, so the number itself stays
// with the cell. The first column is left-aligned and the others are right-aligned. The table
// takes ownership of the item.
void SetText(QTableWidget* table, int row, int column, const QString& text, const QVariant& value)
{
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::UserRole, value);
    item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, column, item);
}

// Empties a chart of its series and axes.
void Clear(QChart* chart)
{
    // removeAllSeries deletes the series, but removeAxis only detaches an axis, so each axis is
    // deleted here. Otherwise every ShowPlayer call would leave its axes behind. The axis list is
    // copied first because removing axes changes the chart's own list.
    chart->removeAllSeries();
    const QList<QAbstractAxis*> axes = chart->axes();
    for (QAbstractAxis* axis : axes) {
        chart->removeAxis(axis);
        delete axis;
    }
}

}  // namespace

StatisticsWindow::StatisticsWindow(GameHistory& history, const HistoryLook& look, QWidget* parent)
    : QDialog(parent), history_(history), look_(look)
{
    setWindowTitle(tr("Statistics"));
    setObjectName(QStringLiteral("frmStatistics"));

    mode_ = new QComboBox;
    mode_->setObjectName(QStringLiteral("cboRollMode"));
    // The first item of each filter carries no data, so its currentData is invalid and Query
    // leaves that filter field at its default. The other two items carry true or false.
    mode_->addItem(tr("Both roll modes"));
    mode_->addItem(tr("All unheld dice together"), true);
    mode_->addItem(tr("Each die on its own"), false);
    seats_ = new QComboBox;
    seats_->setObjectName(QStringLiteral("cboSeats"));
    seats_->addItem(tr("People and computer"));
    seats_->addItem(tr("People"), true);
    seats_->addItem(tr("Computer"), false);
    player_ = new QComboBox;
    player_->setObjectName(QStringLiteral("cboPlayer"));
    // The filters side by side, which leaves the charts the height.
    auto* filters = new QHBoxLayout;
    auto* modeLabel = new QLabel(tr("&Roll mode:"));
    modeLabel->setBuddy(mode_);
    auto* seatsLabel = new QLabel(tr("&Seats:"));
    seatsLabel->setBuddy(seats_);
    filters->addWidget(modeLabel);
    filters->addWidget(mode_, 1);
    // Puts two average character widths between the roll-mode pair and the seats pair.
    filters->addSpacing(modeLabel->fontMetrics().averageCharWidth() * 2);
    filters->addWidget(seatsLabel);
    filters->addWidget(seats_, 1);

    const QStringList columns = {tr("Name"), tr("Games"), tr("Mean"), tr("Best"),
                                 tr("Upper bonus"), tr("QUINTOK"), tr("Given away per game")};
    players_ = ChartParts::NewTable(columns, 0, QString(), 0);
    players_->setObjectName(QStringLiteral("tblPlayers"));
    players_->setAccessibleName(tr("Players"));
    players_->verticalHeader()->hide();
    // The header and four rows: the players of a game.
    players_->verticalHeader()->setDefaultSectionSize(players_->fontMetrics().height() + 8);
    players_->setMinimumHeight(players_->fontMetrics().height() * 7);
    // Columns fit their contents, and the last one stretches to take up the remaining width.
    players_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    players_->horizontalHeader()->setStretchLastSection(true);

    histogram_ = new QChart;
    histogramTable_ = ChartParts::NewTable({tr("Games")}, 0, QString(), 0);
    histogramTable_->setObjectName(QStringLiteral("tblHistogram"));
    categories_ = new QChart;
    QStringList categoryRows;
    // ShowPlayer indexes look_.Categories by category number for the bar names, so these row
    // captions and the bars share the card's order.
    for (const QString& caption : look_.Categories)
        categoryRows << caption;
    categoriesTable_ = ChartParts::NewTable({tr("Mean"), tr("Expert's mean")}, CategoryCount,
                                            QStringLiteral("%1"), 0);
    categoriesTable_->setVerticalHeaderLabels(categoryRows);
    categoriesTable_->setObjectName(QStringLiteral("tblCategories"));
    trend_ = new QChart;
    trendTable_ = ChartParts::NewTable({tr("Given away")}, 0, QString(), 0);
    trendTable_->setObjectName(QStringLiteral("tblTrend"));
    ChartParts::StyleChart(histogram_, look_, tr("Final scores"));
    ChartParts::StyleChart(categories_, look_, tr("Mean score per category"));
    ChartParts::StyleChart(trend_, look_, tr("Points given away, last games"));
    // The player of these two is named above them.
    histogram_->legend()->hide();
    trend_->legend()->hide();

    auto* playerRow = new QHBoxLayout;
    auto* playerLabel = new QLabel(tr("&Player shown in the charts:"));
    playerLabel->setBuddy(player_);
    playerRow->addWidget(playerLabel);
    playerRow->addWidget(player_, 1);

    // The histogram over the trend, and beside both the categories, a bar
    // each, named in full down the side as the card names them.
    auto* charts = new QGridLayout;
    charts->addWidget(ChartParts::Pages(tr("Final scores"), histogram_, histogramTable_, 64, 14), 0, 0);
    charts->addWidget(ChartParts::Pages(tr("Points given away, last games"), trend_, trendTable_, 64, 14),
                      1, 0);
    charts->addWidget(ChartParts::Pages(tr("Mean score per category"), categories_, categoriesTable_, 64, 28),
                      0, 1, 2, 1);
    // Equal stretch gives the stacked histogram and trend the same width as the category chart.
    charts->setColumnStretch(0, 1);
    charts->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    // The Close button reports rejected, and reject closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(players_);
    layout->addLayout(playerRow);
    layout->addLayout(charts, 1);
    layout->addWidget(buttons);
    ChartParts::StyleWindow(*this, look_);

    // Fills everything once for the default filters. The connections made after it rerun Query on
    // each filter change, but only ShowPlayer on a change of player.
    Query();
    connect(mode_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Query);
    connect(seats_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::Query);
    connect(player_, &QComboBox::currentIndexChanged, this, &StatisticsWindow::ShowPlayer);
}

void StatisticsWindow::Query()
{
    // A field is set only when its combo item carries data. For example, "Each die on its own"
    // sets RollCollectively to false, while "Both roll modes" leaves it unset.
    StatisticsFilter filter;
    if (const QVariant mode = mode_->currentData(); mode.isValid())
        filter.RollCollectively = mode.toBool();
    if (const QVariant seats = seats_->currentData(); seats.isValid())
        filter.People = seats.toBool();
    statistics_ = history_.Statistics(filter);

    // One row per PlayerStatistics, in the order the history returns them. Rows left over from a
    // larger earlier result are dropped by setRowCount.
    players_->setRowCount(static_cast<int>(statistics_.Players.size()));
    const QLocale locale;
    for (int r = 0; r < static_cast<int>(statistics_.Players.size()); ++r) {
        const PlayerStatistics& p = statistics_.Players[static_cast<std::size_t>(r)];
        SetText(players_, r, 0, p.Name, p.Name);
        SetText(players_, r, 1, locale.toString(p.Games), p.Games);
        SetText(players_, r, 2, locale.toString(p.Mean, 'f', 1), p.Mean);
        SetText(players_, r, 3, locale.toString(p.Best), p.Best);
        SetText(players_, r, 4, Percent(p.UpperBonusShare), p.UpperBonusShare);
        SetText(players_, r, 5, Percent(p.QuintokShare), p.QuintokShare);
        // MeanGivenAway is optional. Without it, the cell reads "not weighed" and stores an
        // invalid QVariant instead of a number.
        SetText(players_, r, 6, p.MeanGivenAway ? locale.toString(*p.MeanGivenAway, 'f', 1) : tr("not weighed"),
                p.MeanGivenAway ? QVariant(*p.MeanGivenAway) : QVariant());
    }
    // The name is remembered before the combo is cleared, so the same player stays chosen after a
    // filter change if the name is still listed. A missing name falls back to index 0. With no
    // players, the combo stays empty at index -1.
    const QString chosen = player_->currentText();
    {
        // Blocking the signals stops clear, addItem and setCurrentIndex from each calling
        // ShowPlayer. ShowPlayer then runs exactly once, after the combo is full.
        const QSignalBlocker quiet(player_);
        player_->clear();
        for (const PlayerStatistics& p : statistics_.Players)
            player_->addItem(p.Name);
        const int again = player_->findText(chosen);
        player_->setCurrentIndex(again >= 0 ? again : 0);
    }
    ShowPlayer();
}

void StatisticsWindow::ShowPlayer()
{
    // Everything is cleared before the index is checked, so an empty or out-of-range choice leaves
    // blank charts rather than the previous player's. The categories table keeps its fixed
    // category rows and only loses its contents. The other two tables lose their rows.
    for (QChart* chart : {histogram_, categories_, trend_})
        Clear(chart);
    histogramTable_->setRowCount(0);
    trendTable_->setRowCount(0);
    categoriesTable_->clearContents();
    const int index = player_->currentIndex();
    if (index < 0 || index >= static_cast<int>(statistics_.Players.size()))
        return;
    const PlayerStatistics& player = statistics_.Players[static_cast<std::size_t>(index)];
    const QLocale locale;

    // The histogram: a bar per bucket of final scores, the empty buckets
    // between the lowest and the highest score included, so that the bars
    // stand where their scores lie on the axis.
    auto* scores = new QBarSet(player.Name);
    // The table lists only the buckets the histogram holds. The bar loop below also fills in the
    // empty buckets between them.
    histogramTable_->setRowCount(static_cast<int>(player.Histogram.size()));
    for (int r = 0; r < static_cast<int>(player.Histogram.size()); ++r) {
        const auto& [low, games] = player.Histogram[static_cast<std::size_t>(r)];
        // Names the bucket by its first and last score. With a width of 10, the bucket starting at
        // 120 reads "120 to 129".
        const QString bucket = tr("%1 to %2").arg(locale.toString(low), locale.toString(low + HistogramWidth - 1));
        histogramTable_->setVerticalHeaderItem(r, new QTableWidgetItem(bucket));
        ChartParts::SetCell(histogramTable_, r, 0, games, 0);
    }
    // With no games, both ends are 0, and the loop below adds a single bar of height 0.
    const int lowest = player.Histogram.empty() ? 0 : player.Histogram.front().first;
    const int highest = player.Histogram.empty() ? 0 : player.Histogram.back().first;
    // Walks every bucket from lowest to highest. It takes the next histogram entry when that
    // entry's start equals the bucket's, and 0 otherwise; r advances only on a match. With a width
    // of 10 and entries (100, 3) and (130, 1), the bars are 3, 0, 0, 1.
    for (int low = lowest, r = 0; low <= highest; low += HistogramWidth) {
        const bool filled = r < static_cast<int>(player.Histogram.size()) &&
                            player.Histogram[static_cast<std::size_t>(r)].first == low;
        *scores << (filled ? player.Histogram[static_cast<std::size_t>(r++)].second : 0);
    }
    auto* histogram = new QBarSeries;
    histogram->setBarWidth(0.9);
    histogram->append(scores);
    histogram_->addSeries(histogram);
    // Bar i stands at i on the axis; the axis names round scores where
    // their bucket begins, few enough to be read whole.
    auto* bucketAxis = new QCategoryAxis;
    // span is the number of bars times the bucket width. With width 10, lowest 100 and highest
    // 130, span is 40, so there are 4 bars and the axis runs from -0.5 to 3.5. The label step
    // grows to 50 above a span of 160 and to 100 above 400.
    const int span = highest + HistogramWidth - lowest;
    const int step = span > 400 ? 100 : span > 160 ? 50 : HistogramWidth;
    bucketAxis->setRange(-0.5, (span / HistogramWidth) - 0.5);
    // None on the axis's right end, where half the label would stand past
    // the chart's edge.
    for (int score = (lowest + step - 1) / step * step; score < highest + HistogramWidth; score += step)
        bucketAxis->append(locale.toString(score), (score - lowest) / double(HistogramWidth) - 0.5);
    // Places each label on its value instead of centring it in the span before that value, so it
    // lines up with a bucket's starting edge.
    bucketAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    histogram_->addAxis(bucketAxis, Qt::AlignBottom);
    histogram->attachAxis(bucketAxis);
    auto* countAxis = new QValueAxis;
    // Game counts are whole numbers, so the labels show no decimals.
    countAxis->setLabelFormat(QStringLiteral("%d"));
    histogram_->addAxis(countAxis, Qt::AlignLeft);
    histogram->attachAxis(countAxis);
    ChartParts::StyleAxes(histogram_, look_, tr("Final score"), tr("Games"));

    // Each category's mean, beside the expert's where it has played. The
    // bars run from the foot of the chart up, so the categories go in from
    // the card's last to its first, which puts the first at the top.
    auto* own = new QBarSet(player.Name);
    auto* expert = new QBarSet(tr("Expert"));
    QStringList names;
    // The bars and their names are filled in the same reversed order, so each name stays with its
    // own bar. The expert set is filled only when the history has the expert's means.
    for (int c = CategoryCount - 1; c >= 0; --c) {
        const auto ci = static_cast<std::size_t>(c);
        names << look_.Categories[ci];
        *own << player.CategoryMeans[ci];
        if (statistics_.ExpertCategoryMeans)
            *expert << (*statistics_.ExpertCategoryMeans)[ci];
    }
    // The table keeps the card's order, with the first category in row 0, matching the row
    // captions set in the constructor.
    for (int c = 0; c < CategoryCount; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        ChartParts::SetCell(categoriesTable_, c, 0, player.CategoryMeans[ci], 1);
        if (statistics_.ExpertCategoryMeans)
            ChartParts::SetCell(categoriesTable_, c, 1, (*statistics_.ExpertCategoryMeans)[ci], 1);
    }
    auto* means = new QHorizontalBarSeries;
    means->append(own);
    // A series owns only the sets appended to it, so an expert set left unused is deleted here.
    if (statistics_.ExpertCategoryMeans)
        means->append(expert);
    else
        delete expert;
    categories_->addSeries(means);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(names);
    categories_->addAxis(categoryAxis, Qt::AlignLeft);
    means->attachAxis(categoryAxis);
    auto* pointsAxis = new QValueAxis;
    categories_->addAxis(pointsAxis, Qt::AlignBottom);
    means->attachAxis(pointsAxis);
    // The vertical axis gets no title because the category names already stand along it.
    ChartParts::StyleAxes(categories_, look_, tr("Points"), QString());

    // The trend: the points given away game by game, oldest first.
    auto* trend = new QLineSeries;
    trend->setName(player.Name);
    trendTable_->setRowCount(static_cast<int>(player.GivenAwayTrend.size()));
    for (int g = 0; g < static_cast<int>(player.GivenAwayTrend.size()); ++g) {
        // Games are numbered from 1 on the x axis and in the row captions alike.
        trend->append(g + 1, player.GivenAwayTrend[static_cast<std::size_t>(g)]);
        trendTable_->setVerticalHeaderItem(g, new QTableWidgetItem(tr("Game %1").arg(g + 1)));
        ChartParts::SetCell(trendTable_, g, 0, player.GivenAwayTrend[static_cast<std::size_t>(g)], 1);
    }
    trend_->addSeries(trend);
    // The default axes are fitted to the line's points. The horizontal axis is then given integer
    // labels because it counts games. If that axis is not a QValueAxis, it is left as created.
    trend_->createDefaultAxes();
    ChartParts::StyleAxes(trend_, look_, tr("Game"), tr("Points"));
    const QList<QAbstractAxis*> horizontal = trend_->axes(Qt::Horizontal);
    if (auto* games = horizontal.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(horizontal.front()))
        games->setLabelFormat(QStringLiteral("%d"));
}

}  // namespace quintok
