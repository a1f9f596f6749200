// The review of a game and the statistics windows, and the recording
// service that feeds them.
#include <QAbstractAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "game/expert/expert.h"
#include "tests/support/fresh_card.h"
#include "tests/support/random_match.h"
#include "ui/historyservice.h"
#include "ui/reviewwindow.h"
#include "ui/statisticswindow.h"
#include "ui/translate.h"

namespace quintok {
namespace {

using quintok::test::LastTurnCard;

// Look gathers the colours and captions the history windows draw with; each Category from 0 to
// CategoryCount - 1 gets the caption CategoryCaption gives at the moment of the call, which is why
// the language test builds a fresh look after each UseLanguage.
HistoryLook Look()
{
    HistoryLook look{QColor(0, 64, 64), QColor(Qt::white), {}};
    for (int c = 0; c < CategoryCount; ++c)
        look.Categories[static_cast<std::size_t>(c)] = CategoryCaption(static_cast<Category>(c));
    return look;
}

// SolveFrom roots the solve at the card's own position, so the table covers only play from that
// card onward; the flag picks between collective and individual rolling.
expert::Table SolveFrom(const PlayerCard& card, bool collective = true)
{
    expert::SolveOptions options;
    options.Root = expert::PositionOf(card);
    return expert::Solve(collective ? expert::RollMode::Collective : expert::RollMode::Individual,
                         options);
}

// A game of two players from a card with a few categories open.
FinishedGame LateGame(std::uint64_t seed, PlayerCard* start)
{
    // LateGame fills the start card in place through the pointer, so the caller can solve the
    // expert's table from the very position both players began at; every cell set here is closed
    // and the rest stay open for the four turns left.
    start->TurnsLeft = 4;
    start->Ones = "2"; start->Twos = "4"; start->Threes = "9"; start->Fours = "12";
    start->FourOfAKind = "0"; start->LargeStraight = "40"; start->FullHouse = "25";
    start->Quintok = "50"; start->ThreeOfAKind = "20";
    GameState state;
    state.Players[0] = *start;
    state.Players[1] = *start;
    // Both seats start from the same card, and RandomMatch plays the rest of the game from that
    // state with the seed given.
    const Match match = test::RandomMatch(2, true, seed, state);
    FinishedGame game;
    game.Log = match.Log();
    game.Cards = {match.Card(0), match.Card(1)};
    game.Names = {QStringLiteral("Ann"), QStringLiteral("Bo")};
    return game;
}

// Child throws rather than returning null, so a renamed or missing control stops the test with its
// name instead of a null dereference.
template <typename T>
T& Child(QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QLatin1String(name));
    if (!child)
        throw std::runtime_error(std::string("no ") + name);
    return *child;
}

// The chart shown on the same tab widget as the table.
QChart* ChartBeside(QTableWidget& table)
{
    // ChartBeside climbs the parents to the nearest QTabWidget and takes its first page as the
    // chart view; with no tab widget above the table it returns nullptr.
    for (QWidget* parent = table.parentWidget(); parent; parent = parent->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(parent))
            return static_cast<QChartView*>(pages->widget(0))->chart();
    return nullptr;
}

TEST(ReviewWindow, EachTableHoldsTheNumbersOfItsChart)
{
    PlayerCard start;
    const FinishedGame game = LateGame(11, &start);
    const expert::Table table = SolveFrom(start);
    ReviewWindow window(MakeReviewData(game, &table), Look());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (const char* name : {"tblTotals", "tblExpected"}) {
        SCOPED_TRACE(name);
        auto& cells = Child<QTableWidget>(window, name);
        QChart* chart = ChartBeside(cells);
        ASSERT_TRUE(chart);
        ASSERT_EQ(chart->series().size(), 2);
        // points counts the plotted points over both players; it is compared below with the filled
        // cells, so the table can hold nothing the chart leaves out.
        int points = 0;
        for (int p = 0; p < 2; ++p) {
            const auto* line = qobject_cast<QLineSeries*>(chart->series()[p]);
            ASSERT_TRUE(line);
            EXPECT_EQ(line->name(), cells.horizontalHeaderItem(p)->text());
            const QList<QPointF> series = line->points();
            EXPECT_GE(series.size(), 5);  // the start and four turns at least
            for (const QPointF& point : series) {
                // A point's x is used as the table row and its series index as the column; the
                // value is read from Qt::UserRole rather than the cell's text, which may be
                // rounded.
                const QTableWidgetItem* item = cells.item(static_cast<int>(point.x()), p);
                ASSERT_TRUE(item) << point.x();
                EXPECT_DOUBLE_EQ(item->data(Qt::UserRole).toDouble(), point.y());
                ++points;
            }
        }
        // No number in the table that the chart does not show.
        int filled = 0;
        for (int r = 0; r < cells.rowCount(); ++r)
            for (int c = 0; c < cells.columnCount(); ++c)
                filled += cells.item(r, c) ? 1 : 0;
        EXPECT_EQ(filled, points);
    }
    auto& given = Child<QTableWidget>(window, "tblGivenAway");
    // The given-away chart holds one bar set per player and one bar per table row; an empty cell
    // must match a bar of 0.
    const auto* bars = qobject_cast<QBarSeries*>(ChartBeside(given)->series().at(0));
    ASSERT_TRUE(bars);
    ASSERT_EQ(bars->barSets().size(), 2);
    for (int p = 0; p < 2; ++p) {
        const QBarSet* set = bars->barSets()[p];
        EXPECT_EQ(set->count(), given.rowCount());
        for (int t = 0; t < set->count(); ++t) {
            const QTableWidgetItem* item = given.item(t, p);
            EXPECT_DOUBLE_EQ(item ? item->data(Qt::UserRole).toDouble() : 0.0, set->at(t)) << t;
        }
    }
    // The tables and the words are reached by the keyboard and named.
    for (QTableWidget* cells : window.findChildren<QTableWidget*>()) {
        // Every table must take focus and carry an accessible name, so a keyboard or screen-reader
        // user can reach it.
        EXPECT_NE(cells->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(cells->accessibleName().isEmpty());
    }
    EXPECT_TRUE(Child<QLabel>(window, "lblSkillAndLuck").text().contains(QStringLiteral("Bo")));
}

// A one-turn game: rolls 6 5 2 1 1, holds 6 5 2, rolls 4 3 and scores 20
// at once where holding 4 5 6 and rolling the rest once more was worth 2
// more.
FinishedGame ChanceTooSoon()
{
    FinishedGame game;
    TurnLog turn;
    turn.Before = LastTurnCard();
    // In each step the flags mark the dice rolled: all five first, then only the last two, which
    // turn 1 1 into 4 3.
    turn.Rolls = {RollStep{{true, true, true, true, true}, {6, 5, 2, 1, 1}},
                  RollStep{{false, false, false, true, true}, {6, 5, 2, 4, 3}}};
    // The turn scores 6 + 5 + 2 + 4 + 3 = 20 in CHANCE, which the final card also records.
    turn.Result = TurnResult{Category::Chance, {6, 5, 2, 4, 3}, false, true};
    turn.Points = 20;
    game.Log.Turns = {turn};
    game.Cards = {turn.Before};
    game.Cards[0].Chance = "20";
    game.Cards[0].TurnsLeft = 0;
    return game;
}

TEST(ReviewWindow, NamesTheBiggestMistakeAndSkillAndLuckInWords)
{
    FinishedGame game = ChanceTooSoon();
    game.Names = {QStringLiteral("Ann")};
    const expert::Table table = SolveFrom(LastTurnCard());
    ReviewWindow window(MakeReviewData(game, &table), Look());
    // Luck is worked out as final score minus expected plus given away: 90 - 93.3 + 2.75 = -0.55,
    // shown as 0.6 less, while 2.75 itself is shown rounded to 2.8.
    EXPECT_EQ(window.MistakesText(),
              QStringLiteral("Turn 1: scored CHANCE for 20; holding 4, 5, 6 was worth 2.0 points more."));
    // 93.3 expected at the start, 2.75 given away, luck 20 - 93.3 + 2.75.
    EXPECT_EQ(window.SkillAndLuckText(),
              QStringLiteral("Skill: Ann gave away 2.8 points against the best play. Luck: the "
                             "dice gave 0.6 points less than an average game. Expected at the "
                             "start 93.3, final score 90."));

    // Without the expert's table the scores still show, and the words say why
    // the rest does not.
    ReviewWindow plain(MakeReviewData(game, nullptr), Look());
    // Row 0 of the totals is the start and row 1 the end of the one turn, which shows 90 even
    // without the table.
    EXPECT_EQ(Child<QTableWidget>(plain, "tblTotals").item(1, 0)->text(), QStringLiteral("90"));
    // With no table nothing can be weighed, so the given-away cell is left empty rather than set
    // to 0.
    EXPECT_EQ(Child<QTableWidget>(plain, "tblGivenAway").item(0, 0), nullptr);
    EXPECT_TRUE(plain.SkillAndLuckText().isEmpty());
    EXPECT_FALSE(plain.MistakesText().isEmpty());
}

// Opened while the expert's table was still being worked out, the review
// fills in the expert's figures once the table is ready, without reopening.
TEST(ReviewWindow, FillsInTheExpertsFiguresOnceTheTableIsReady)
{
    const FinishedGame game = ChanceTooSoon();
    const expert::Table table = SolveFrom(LastTurnCard());

    ReviewWindow window(MakeReviewData(game, nullptr), Look());
    window.show();
    const QString waiting = Child<QLabel>(window, "lblMistakes").text();
    int asked = 0;
    // The callback returns nothing on its first two calls and the data on the third, so the window
    // must keep asking on its own timer until the data arrives.
    window.FillInOnceWeighed([&]() -> std::optional<ReviewData> {
        if (++asked < 3)
            return std::nullopt;
        return MakeReviewData(game, &table);
    });
    // The label's text is compared with its waiting text, so the wait ends as soon as the figures
    // are filled in, or after 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Child<QLabel>(window, "lblMistakes").text() != waiting; }, 5000));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Child<QLabel>(window, "lblMistakes").text(),
              QStringLiteral("Turn 1: scored CHANCE for 20; holding 4, 5, 6 was worth 2.0 points more."));
    ASSERT_NE(Child<QTableWidget>(window, "tblGivenAway").item(0, 0), nullptr);
    EXPECT_EQ(Child<QTableWidget>(window, "tblGivenAway").item(0, 0)->text(), QStringLiteral("2.8"));
    // The label is updated in place; a second label of the same name would mean the page was
    // rebuilt beside the old one.
    EXPECT_EQ(window.findChildren<QLabel*>(QStringLiteral("lblMistakes")).size(), 1);
    // The focus stays on Close; nothing more is asked once it is filled in.
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>(QStringLiteral("cmdClose")));
    // Three more intervals pass; asked staying at 3 shows the polling stopped once data came.
    QTest::qWait(3 * ReviewWindow::WeighInterval);
    EXPECT_EQ(asked, 3);
}

TEST(ReviewWindow, SavesTheChartsAsAPictureAndTheTurnsAsValues)
{
    PlayerCard start;
    const FinishedGame game = LateGame(12, &start);
    const expert::Table table = SolveFrom(start);
    ReviewWindow window(MakeReviewData(game, &table), Look());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("review.png"));
    ASSERT_TRUE(window.SaveChartsPicture(picture));
    const QImage image(picture);
    EXPECT_GT(image.width(), 200);
    EXPECT_GT(image.height(), 200);

    const QString values = dir.filePath(QStringLiteral("turns.csv"));
    ASSERT_TRUE(window.SaveTurns(values));
    QFile file(values);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting on newlines gives the header, one line per turn of every seat, and an empty last
    // piece after the final newline.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(game.Log.Turns.size()) + 2);  // header, turns, end
    EXPECT_TRUE(lines[0].startsWith("seat,name,turn,"));
    // The first data line begins with seat 1, the quoted name and turn 1.
    EXPECT_TRUE(lines[1].startsWith("1,\"Ann\",1,")) << lines[1].toStdString();
    // Every turn was weighed: the last field holds its points given away.
    EXPECT_FALSE(lines[1].trimmed().endsWith(','));
    // Saving into a folder that does not exist must report failure rather than succeed silently.
    EXPECT_FALSE(window.SaveTurns(dir.filePath(QStringLiteral("no/such/folder/turns.csv"))));
}

TEST(StatisticsWindow, ShowsTheHistoryAndFollowsItsFilters)
{
    QTemporaryDir dir;
    GameHistory history(dir.filePath(QStringLiteral("history.sqlite")));
    // Seed 3 alone is recorded with false, the value the roll-mode filter later picks, which
    // leaves one game per player.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const Match match = test::RandomMatch(2, seed != 3, seed);
        ASSERT_TRUE(history.Record(RecordOf(match, seed != 3)));
    }
    StatisticsWindow window(history, Look());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto& players = Child<QTableWidget>(window, "tblPlayers");
    ASSERT_EQ(players.rowCount(), 2);
    EXPECT_EQ(players.item(0, 0)->text(), QStringLiteral("Player 1"));
    EXPECT_EQ(players.item(0, 1)->text(), QStringLiteral("3"));
    // The mean is compared through Qt::UserRole with the window's own figures, so the cell's
    // rounding plays no part.
    EXPECT_EQ(players.item(0, 2)->data(Qt::UserRole).toDouble(), window.Shown().Players[0].Mean);
    // The histogram of the player shown holds every one of their games.
    auto& histogram = Child<QTableWidget>(window, "tblHistogram");
    double games = 0;
    for (int r = 0; r < histogram.rowCount(); ++r)
        games += histogram.item(r, 0)->data(Qt::UserRole).toDouble();
    // Summing the counts of every bin must give back all three recorded games.
    EXPECT_EQ(games, 3);
    EXPECT_EQ(Child<QTableWidget>(window, "tblCategories").rowCount(), CategoryCount);

    auto& mode = Child<QComboBox>(window, "cboRollMode");
    mode.setCurrentIndex(mode.findData(false));
    EXPECT_EQ(players.item(0, 1)->text(), QStringLiteral("1"));
    auto& seats = Child<QComboBox>(window, "cboSeats");
    // Picking the seat entry whose data is false leaves no player in the table.
    seats.setCurrentIndex(seats.findData(false));
    EXPECT_EQ(players.rowCount(), 0);
}

// The texts a chart shows whole: its scene's visible text items that lie
// inside the view.
QStringList ShownTexts(QChart& chart)
{
    // ShownTexts keeps only text items whose whole bounding box lies inside the scene, so a title
    // cut off at an edge counts as not shown.
    QStringList shown;
    const QRectF room = chart.scene()->sceneRect();
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() && room.contains(text->sceneBoundingRect()))
            shown << text->toPlainText();
    }
    return shown;
}

TEST(StatisticsWindow, ShowsEveryCategoryAndAxisTitleWholeInEachLanguage)
{
    QTemporaryDir dir;
    GameHistory history(dir.filePath(QStringLiteral("history.sqlite")));
    std::vector<SeatRecord> seats = {{QStringLiteral("Ann"), SeatKind::Person},
                                     {QStringLiteral("Expert"), SeatKind::Expert}};
    ASSERT_TRUE(history.Record(RecordOf(test::RandomMatch(2, true, 7), true, seats)));
    // The empty name stands for the default language; each language gets a fresh look and window.
    for (const char* language : {"", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        UseLanguage({QString::fromLatin1(language)});
        const HistoryLook look = Look();
        StatisticsWindow window(history, look);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Pending events are handled before the texts are read, so the charts have been laid out.
        QCoreApplication::processEvents();
        for (const char* table : {"tblHistogram", "tblTrend", "tblCategories"}) {
            QChart* chart = ChartBeside(Child<QTableWidget>(window, table));
            ASSERT_NE(chart, nullptr);
            const QStringList shown = ShownTexts(*chart);
            for (QAbstractAxis* axis : chart->axes()) {
                // Axes without a title are skipped; every other title must appear whole.
                if (axis->titleText().isEmpty())
                    continue;
                EXPECT_TRUE(shown.contains(axis->titleText()))
                    << table << ": " << axis->titleText().toStdString();
            }
        }
        const QStringList shown = ShownTexts(*ChartBeside(Child<QTableWidget>(window, "tblCategories")));
        for (const QString& category : look.Categories)
            EXPECT_TRUE(shown.contains(category)) << category.toStdString();
    }
    // The language is reset so that later tests see the default captions.
    UseLanguage({});
}

TEST(HistoryService, TellsADamagedHistoryOnceAndRecordsEveryGame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    {
        // 3000 bytes of '#' make a file at the history's path that cannot be read as a database.
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(3000, '#'));
    }
    HistoryService service(path);
    std::vector<std::vector<FileProblem>> told;
    // Each call of tell stores one batch of problems, so the number of batches shows how often the
    // damage was reported.
    const ProblemsTold tell = [&](std::vector<FileProblem> problems) { told.push_back(problems); };
    FinishedGame game;
    const Match match = test::RandomMatch(1, true, 5);
    game.Log = match.Log();
    game.Cards = {match.Card(0)};
    game.Players = {SeatPlayer::ComputerCasual};
    // Two games are recorded against the same damaged file, yet the damage must be told only once.
    service.Record(game, {}, tell);
    service.Record(game, {}, tell);
    service.WaitForRecords();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000));
    // A short extra wait gives a second report time to arrive before exactly one batch is
    // required.
    QTest::qWait(50);
    ASSERT_EQ(told.size(), 1u);
    ASSERT_EQ(told[0].size(), 1u);
    EXPECT_EQ(told[0][0].Why, FileProblem::Reason::DamagedKeptAside);
    GameHistory history(path);
    // Both games are in the history despite the damage.
    EXPECT_EQ(history.GameCount(), 2);
    // The casual computer seat is recorded under the name "Player 1" with kind Casual.
    EXPECT_EQ(history.Game(*history.LastGame())->Seats,
              (std::vector<SeatRecord>{{"Player 1", SeatKind::Casual}}));
}

}  // namespace
}  // namespace quintok
