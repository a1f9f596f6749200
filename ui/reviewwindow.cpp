/*
 * Builds a modal review of a finished game. MakeReviewData gathers the game's record, each
 * player's running totals and, when an expert table is given, the expert's weighing of every turn.
 * ReviewWindow keeps that data in data_, and Fill turns it into three charts, each with a matching
 * table, and two paragraphs of text placed above the buttons. FillInOnceWeighed asks a callable
 * now and then until weighed data arrives, then runs Fill again, which swaps the old body for the
 * new one. The two save buttons write the chart area as a PNG picture or the turns as CSV, warning
 * when the write fails.
 */
#include "ui/reviewwindow.h"

#include "ui/chartparts.h"
#include "ui/historyservice.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace quintok {

// Where the game lists fewer names than the record has seats, the rest get the empty name, which
// PlayerName later turns into "Player N".
ReviewData MakeReviewData(const FinishedGame& game, const expert::Table* table)
{
    ReviewData data;
    data.Game = RecordOf(game);
    // A seat called by its number is named in the language shown.
    for (std::size_t p = 0; p < data.Game.Seats.size(); ++p)
        data.Game.Seats[p].Name = p < game.Names.size() ? game.Names[p] : QString();
    // Fill reads each player's list as one total per turn plus the one before the first turn, at
    // index 0.
    data.Totals = expert::RunningTotals(game.Log);
    // Without a table Expert stays empty: the expected and given-away charts stay blank, and the
    // words say the expert's table is not ready.
    if (table) {
        data.Expert = expert::ReviewGame(*table, game.Log);
        AddExpertValues(data.Game, *data.Expert);
    }
    return data;
}

namespace {

// One decimal in the user's locale, so 12 is shown as "12.0", or "12,0" in a locale with a decimal
// comma.
QString Number(double value) { return QLocale().toString(value, 'f', 1); }

// For example {2, 5, 5} gives "2, 5, 5"; an empty list gives the empty text.
QString DiceList(const std::vector<int>& values)
{
    QStringList faces;
    for (const int value : values)
        faces << QLocale().toString(value);
    return faces.join(QStringLiteral(", "));
}

}  // namespace

// Numbers from 1 for an index out of range or a seat without a name: player 2 with no name is
// "Player 3".
QString ReviewWindow::PlayerName(int player) const
{
    const auto p = static_cast<std::size_t>(player);
    if (p < data_.Game.Seats.size() && !data_.Game.Seats[p].Name.isEmpty())
        return data_.Game.Seats[p].Name;
    return tr("Player %1").arg(player + 1);
}

// The buttons are laid out first, and Fill then puts the body above them. The Close button's
// rejected signal closes the window, and Close takes the focus, which Fill leaves where it is.
ReviewWindow::ReviewWindow(ReviewData data, const HistoryLook& look, QWidget* parent)
    : QDialog(parent), data_(std::move(data)), look_(look)
{
    setWindowTitle(tr("Game Review"));
    setObjectName(QStringLiteral("frmReview"));

    auto* buttons = new QDialogButtonBox;
    auto* savePicture = buttons->addButton(tr("Save Charts as &Picture..."), QDialogButtonBox::ActionRole);
    savePicture->setObjectName(QStringLiteral("cmdSavePicture"));
    auto* saveTurns = buttons->addButton(tr("Save &Turns as CSV..."), QDialogButtonBox::ActionRole);
    saveTurns->setObjectName(QStringLiteral("cmdSaveTurns"));
    auto* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(savePicture, &QPushButton::clicked, this, &ReviewWindow::SavePictureAsked);
    connect(saveTurns, &QPushButton::clicked, this, &ReviewWindow::SaveTurnsAsked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buttons);
    Fill();
    ChartParts::StyleWindow(*this, look_);
    close->setFocus();
}

// Does nothing when the data already holds the expert's review or no callable is given. Each tick
// of WeighInterval calls weigh, and answers without Expert are ignored until the next tick. The
// timer is a child of the window, so it goes with the window if no answer ever comes.
void ReviewWindow::FillInOnceWeighed(std::function<std::optional<ReviewData>()> weigh)
{
    if (data_.Expert || !weigh)
        return;
    // Asked now and then rather than told: the history windows live in a
    // module that is given the tables only as a callable, so that it never
    // depends on the service that computes them; asking is a lookup.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("weighTimer"));
    connect(timer, &QTimer::timeout, this, [this, timer, weigh = std::move(weigh)] {
        std::optional<ReviewData> weighed = weigh();
        if (!weighed || !weighed->Expert)
            return;
        timer->stop();
        timer->deleteLater();
        // The whole data is replaced, totals and names too, not just the expert's part, and then
        // every chart and text is built again.
        data_ = std::move(*weighed);
        Fill();
    });
    timer->start(WeighInterval);
}

// The charts and the words under them, made anew from data_ in place of any
// made before; the buttons and the focus stay.
void ReviewWindow::Fill()
{
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("body"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    const int players = static_cast<int>(data_.Game.Seats.size());
    QStringList names;
    for (int p = 0; p < players; ++p)
        names << PlayerName(p);
    // The longest list less one: lists of 4 and 3 totals give 3 turns, so the totals and expected
    // tables have rows for turns 0 to 3 and the given-away table rows for turns 1 to 3.
    int turns = 0;
    for (int p = 0; p < players; ++p)
        turns = std::max(turns, static_cast<int>(data_.Totals[static_cast<std::size_t>(p)].size()) - 1);

    // Running totals.
    auto* totalsChart = new QChart;
    auto* totalsTable = ChartParts::NewTable(names, turns + 1, tr("Turn %1"), 0);
    totalsTable->setObjectName(QStringLiteral("tblTotals"));
    for (int p = 0; p < players; ++p) {
        auto* series = new QLineSeries;
        series->setName(names[p]);
        const std::vector<int>& totals = data_.Totals[static_cast<std::size_t>(p)];
        for (std::size_t t = 0; t < totals.size(); ++t) {
            // x is the list index, so the starting total sits at turn 0 and each later total at
            // its turn's number.
            series->append(static_cast<double>(t), totals[t]);
            ChartParts::SetCell(totalsTable, static_cast<int>(t), p, totals[t], 0);
        }
        totalsChart->addSeries(series);
    }
    totalsChart->createDefaultAxes();

    // Expected final score and the points given away, where the expert's
    // table weighed the game.
    auto* expectedChart = new QChart;
    auto* expectedTable = ChartParts::NewTable(names, turns + 1, tr("Turn %1"), 0);
    expectedTable->setObjectName(QStringLiteral("tblExpected"));
    auto* givenChart = new QChart;
    auto* givenTable = ChartParts::NewTable(names, turns, tr("Turn %1"), 1);
    givenTable->setObjectName(QStringLiteral("tblGivenAway"));
    if (data_.Expert) {
        std::array<QLineSeries*, MaxPlayers> expected{};
        std::array<QBarSet*, MaxPlayers> given{};
        auto* bars = new QBarSeries;
        for (int p = 0; p < players; ++p) {
            const auto pi = static_cast<std::size_t>(p);
            expected[pi] = new QLineSeries;
            expected[pi]->setName(names[p]);
            // A seat that did not play gets no starting point, and its line begins at its first
            // reviewed turn, if any.
            if (data_.Expert->Players[pi].Played) {
                const double start = data_.Expert->Players[pi].ExpectedStart;
                expected[pi]->append(0, start);
                ChartParts::SetCell(expectedTable, 0, p, start, 1);
            }
            given[pi] = new QBarSet(names[p]);
        }
        std::array<int, MaxPlayers> counted{};
        for (const expert::TurnReview& turn : data_.Expert->Turns) {
            const auto pi = static_cast<std::size_t>(turn.Player);
            // A turn of a seat beyond the seat count has no series or column to go to, so it is
            // dropped.
            if (turn.Player >= players)
                continue;
            expected[pi]->append(turn.Turn, turn.ExpectedAfter);
            ChartParts::SetCell(expectedTable, turn.Turn, turn.Player, turn.ExpectedAfter, 1);
            // A bar per turn, every player's turns in step.
            while (++counted[pi] < turn.Turn)
                given[pi]->append(0);
            given[pi]->append(turn.GivenAway);
            // Row Turn - 1, because the given-away table has no row for turn 0.
            ChartParts::SetCell(givenTable, turn.Turn - 1, turn.Player, turn.GivenAway, 1);
        }
        for (int p = 0; p < players; ++p) {
            expectedChart->addSeries(expected[static_cast<std::size_t>(p)]);
            bars->append(given[static_cast<std::size_t>(p)]);
        }
        expectedChart->createDefaultAxes();
        givenChart->addSeries(bars);
        auto* turnAxis = new QBarCategoryAxis;
        QStringList turnNames;
        // Category labels 1 to turns, one for each bar position.
        for (int t = 1; t <= turns; ++t)
            turnNames << QLocale().toString(t);
        turnAxis->append(turnNames);
        givenChart->addAxis(turnAxis, Qt::AlignBottom);
        bars->attachAxis(turnAxis);
        auto* pointsAxis = new QValueAxis;
        givenChart->addAxis(pointsAxis, Qt::AlignLeft);
        bars->attachAxis(pointsAxis);
    }

    ChartParts::StyleChart(totalsChart, look_, tr("Running total"));
    ChartParts::StyleChart(expectedChart, look_, tr("Expected final score"));
    ChartParts::StyleChart(givenChart, look_, tr("Points given away per turn"));
    // Only a value axis gets this range. The given-away chart's category axis fails the cast, and
    // a chart left without series has no horizontal axis, so both pass through untouched.
    for (QChart* chart : {totalsChart, expectedChart, givenChart}) {
        ChartParts::StyleAxes(chart, look_, tr("Turn"), tr("Points"));
        const QList<QAbstractAxis*> horizontal = chart->axes(Qt::Horizontal);
        if (auto* values = horizontal.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(horizontal.front())) {
            values->setLabelFormat(QStringLiteral("%d"));
            // From the start to the last turn, not past it to a round
            // number; marked every third turn from the first.
            values->setRange(0, std::max(turns, 1));
            values->setTickType(QValueAxis::TicksDynamic);
            values->setTickAnchor(1);
            // With the anchor at 1 and an interval of 3, marks fall on turns 1, 4, 7 and so on.
            values->setTickInterval(3);
        }
    }

    // Kept in a member so that SaveChartsPicture grabs only the charts, without the words under
    // them. Each Fill replaces it.
    charts_ = new QWidget;
    charts_->setObjectName(QStringLiteral("charts"));
    charts_->setAutoFillBackground(true);
    QPalette chartsPalette = charts_->palette();
    // Filled with the look's main colour, so the area and any picture grabbed from it show that
    // colour behind the charts.
    chartsPalette.setColor(QPalette::Window, look_.Main);
    charts_->setPalette(chartsPalette);
    auto* grid = new QGridLayout(charts_);
    grid->addWidget(ChartParts::Pages(tr("Running total"), totalsChart, totalsTable), 0, 0);
    grid->addWidget(ChartParts::Pages(tr("Expected final score"), expectedChart, expectedTable), 0, 1);
    // The two line charts share the top row, and the given-away chart spans both columns below
    // them.
    grid->addWidget(ChartParts::Pages(tr("Points given away per turn"), givenChart, givenTable),
                    1, 0, 1, 2);

    // The words below the charts: selectable, so the keyboard reaches them
    // and a screen reader reads them.
    const auto words = [](const QString& text, const char* name) {
        auto* label = new QLabel(text);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::StrongFocus);
        label->setAccessibleName(text);
        return label;
    };
    auto* mistakes = words(MistakesText(), "lblMistakes");
    auto* skill = words(SkillAndLuckText(), "lblSkillAndLuck");
    bodyLayout->addWidget(charts_, 1);
    bodyLayout->addWidget(mistakes);
    bodyLayout->addWidget(skill);

    // The constructor set this window's layout to a QVBoxLayout, which is why the cast holds.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // body_ is null only on the first call, from the constructor. Later calls put the new body in
    // the old one's place, so it stays above the buttons. Deleting the old body also deletes its
    // charts and labels.
    if (body_ != nullptr) {
        // The layout hands back the old widget's item, which is ours now.
        delete layout->replaceWidget(body_, body);
        delete body_;
    } else {
        layout->insertWidget(0, body, 1);
    }
    body_ = body;
}

// Describes the expert's best choice as a present participle. A Roll choice names its die from 1;
// when the die is 1 to 5 its face is looked up in dice. For example, die 3 with faces {1, 4, 6, 2,
// 2} gives "rolling die 3 (a 6) again", and a face of 0 gives the words without it.
QString ReviewWindow::DecisionWords(const expert::Choice& choice, const DiceValues& dice) const
{
    switch (choice.What) {
    case expert::Action::Score:
        return tr("scoring %1 for %2")
            .arg(look_.Categories[static_cast<std::size_t>(choice.Scored)])
            .arg(choice.Points);
    case expert::Action::Bonus:
        return tr("adding the extra five of a kind for %1").arg(choice.Points);
    case expert::Action::Close:
        return tr("closing the roller with nothing scored");
    case expert::Action::Hold:
        return choice.Held.empty() ? tr("rolling all five dice")
                                   : tr("holding %1").arg(DiceList(choice.Held));
    case expert::Action::Roll: {
        const int face = choice.Die >= 1 && choice.Die <= 5 ? dice[static_cast<std::size_t>(choice.Die - 1)] : 0;
        return face == 0 ? tr("rolling die %1").arg(choice.Die)
                         : tr("rolling die %1 (a %2) again").arg(choice.Die).arg(face);
    }
    }
    // Reached only when What holds a value outside the cases above.
    return {};
}

// One line per seat, about the decision that BiggestMistake picks for that seat. A seat with none
// gets a line saying every decision matched the expert's, worded for one player or several.
QString ReviewWindow::MistakesText() const
{
    if (!data_.Expert)
        return tr("The expert's table for this roll mode is not ready yet, so the points given "
                  "away and the luck cannot be shown for this game.");
    QStringList sentences;
    const int players = static_cast<int>(data_.Game.Seats.size());
    for (int p = 0; p < players; ++p) {
        const std::optional<expert::Mistake> worst = expert::BiggestMistake(*data_.Expert, p);
        if (!worst) {
            sentences << (players > 1 ? tr("%1 made every decision as the expert would.").arg(PlayerName(p))
                                      : tr("Every decision was the expert's own."));
            continue;
        }
        // worst->Turn indexes the expert's list of turns, while turn.Index points to the same turn
        // in the game's record.
        const expert::TurnReview& turn = data_.Expert->Turns[worst->Turn];
        const expert::DecisionReview& decision = turn.Decisions[worst->Decision];
        const TurnLog& log = data_.Game.Turns[turn.Index].Log;
        // Step is read as a 1-based roll number, and the dice are those after that roll. A step of
        // 0, or one past the logged rolls, leaves the dice empty, so a best choice of Roll is told
        // without its face.
        const DiceValues dice = decision.Step > 0 && static_cast<std::size_t>(decision.Step) <= log.Rolls.size()
                                    ? log.Rolls[static_cast<std::size_t>(decision.Step - 1)].After
                                    : DiceValues{};
        // What was done, in the past.
        QString done;
        const expert::Choice& made = decision.Made;
        switch (made.What) {
        case expert::Action::Score:
            done = tr("scored %1 for %2")
                       .arg(look_.Categories[static_cast<std::size_t>(made.Scored)])
                       .arg(made.Points);
            break;
        case expert::Action::Bonus:
            done = tr("added the extra five of a kind for %1").arg(made.Points);
            break;
        case expert::Action::Close:
            done = tr("closed the roller with nothing scored");
            break;
        case expert::Action::Hold:
            done = made.Held.empty() ? tr("rolled all five dice")
                                     : tr("held %1").arg(DiceList(made.Held));
            break;
        case expert::Action::Roll:
            done = tr("rolled die %1").arg(made.Die);
            break;
        }
        const QString when = players > 1 ? tr("%1, turn %2").arg(PlayerName(p)).arg(turn.Turn)
                                         : tr("Turn %1").arg(turn.Turn);
        // For example "Turn 4: held 5, 5; rolling all five dice was worth 2.5 points more." or,
        // with several players, the seat's name before the turn.
        sentences << tr("%1: %2; %3 was worth %4 points more.")
                         .arg(when, done,
                              DecisionWords(decision.BestChoice, dice), Number(decision.GivenAway()));
    }
    return sentences.join(QLatin1Char('\n'));
}

// Empty without the expert's review, so its label shows nothing. Seats that did not play are left
// out.
QString ReviewWindow::SkillAndLuckText() const
{
    if (!data_.Expert)
        return {};
    QStringList sentences;
    for (int p = 0; p < static_cast<int>(data_.Game.Seats.size()); ++p) {
        const expert::PlayerReview& player = data_.Expert->Players[static_cast<std::size_t>(p)];
        if (!player.Played)
            continue;
        const QString skill = tr("%1 gave away %2 points against the best play")
                                  .arg(PlayerName(p), Number(player.GivenAway));
        // The sign is tested on the value rounded to tenths, as Number shows it. A luck of -0.04
        // rounds to zero and takes the "more" sentence, while -0.06 rounds to -0.1 and takes
        // "less" with 0.1.
        const QString luck = std::round(player.Luck * 10) >= 0
                                 ? tr("the dice gave %1 points more than an average game")
                                       .arg(Number(player.Luck))
                                 : tr("the dice gave %1 points less than an average game")
                                       .arg(Number(-player.Luck));
        sentences << tr("Skill: %1. Luck: %2. Expected at the start %3, final score %4.")
                         .arg(skill, luck, Number(player.ExpectedStart))
                         .arg(player.Final);
    }
    return sentences.join(QLatin1Char('\n'));
}

bool ReviewWindow::SaveChartsPicture(const QString& path)
{
    // Always writes PNG, whatever extension the chosen name has. Returns false when the picture
    // cannot be written.
    return charts_->grab().save(path, "PNG");
}

bool ReviewWindow::SaveTurns(const QString& path)
{
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves any existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(TurnsCsv(data_.Game));
    return file.commit();
}

void ReviewWindow::SavePictureAsked()
{
    // The dialog opens in the user's pictures folder with a suggested name. Cancelling gives an
    // empty path and nothing is saved, and only a failed write shows the warning.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Charts as Picture"), QDir(folder).filePath(tr("game-review.png")),
        tr("PNG pictures (*.png)"));
    if (!path.isEmpty() && !SaveChartsPicture(path))
        QMessageBox::warning(this, windowTitle(), tr("The picture could not be saved in \"%1\".").arg(path));
}

void ReviewWindow::SaveTurnsAsked()
{
    // The same as for the picture, starting in the documents folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Turns as CSV"), QDir(folder).filePath(tr("game-turns.csv")),
        tr("Comma-separated values (*.csv)"));
    if (!path.isEmpty() && !SaveTurns(path))
        QMessageBox::warning(this, windowTitle(), tr("The turns could not be saved in \"%1\".").arg(path));
}

}  // namespace quintok
