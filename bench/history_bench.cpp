// The statistics window over a large history: history_bench DATABASE [GAMES]
// fills DATABASE (made when missing) with GAMES recorded games (10,000 by
// default) of random play by six names, people and computer, both roll
// modes, every decision given the expert's values; then opens the
// statistics window on it again and again, each time from a history not yet
// opened, and prints how long each opening took until the window was shown.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "storage/history.h"
#include "tests/support/random_match.h"
#include "ui/historywindows.h"
#include "ui/statisticswindow.h"

namespace {

quintok::RecordedGame GeneratedGame(std::mt19937_64& random, std::uint64_t seed)
{
    using namespace quintok;
    static const char* const names[] = {"Ann", "Bo", "Cy", "Di", "Expert", "Casual"};
    const int players = static_cast<int>(random() % 4) + 1;
    const bool collective = random() % 2 == 0;
    const Match match = test::RandomMatch(players, collective, seed);
    std::vector<SeatRecord> seats;
    for (int p = 0; p < players; ++p) {
        const std::size_t n = random() % 6;
        seats.push_back({QString::fromLatin1(names[n]),
                         n == 4 ? SeatKind::Expert : n == 5 ? SeatKind::Casual : SeatKind::Person});
    }
    RecordedGame game = RecordOf(match, collective, seats);
    // Values of the size the expert gives: 0 to 250 points still to come,
    // and a choice that gives away nothing most of the time.
    std::uniform_real_distribution<double> value(0, 250);
    for (RecordedTurn& turn : game.Turns) {
        const auto values = [&] {
            const double best = value(random);
            const double away = random() % 4 == 0 ? value(random) / 50 : 0.0;
            return DecisionValues{best, best - away};
        };
        for (std::size_t r = 0; r < turn.Log.Rolls.size(); ++r)
            turn.Rolls.push_back(values());
        turn.Ending = values();
    }
    return game;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: history_bench DATABASE [GAMES]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int games = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    {
        quintok::GameHistory history(path);
        std::mt19937_64 random(20261213);
        int have = history.GameCount();
        if (have < games) {
            std::printf("recording %d games into %s\n", games - have, argv[1]);
            QElapsedTimer filling;
            filling.start();
            for (int g = have; g < games; ++g) {
                if (!history.Record(GeneratedGame(random, static_cast<std::uint64_t>(g)))) {
                    std::fprintf(stderr, "game %d could not be recorded\n", g);
                    return 1;
                }
            }
            std::printf("recorded in %.1f s\n", static_cast<double>(filling.elapsed()) / 1000);
        }
        std::printf("%d games in the history\n", history.GameCount());
    }

    quintok::HistoryLook look{QColor(0, 64, 64), QColor(Qt::white), {}};
    for (int c = 0; c < quintok::CategoryCount; ++c)
        look.Categories[static_cast<std::size_t>(c)] =
            QString::fromLatin1(quintok::CategoryNames[static_cast<std::size_t>(c)].data());
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer timer;
        timer.start();
        quintok::GameHistory history(path);
        quintok::StatisticsWindow window(history, look);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        QCoreApplication::processEvents();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        std::printf("open %d: %.1f ms (%zu names)\n", run + 1, times.back(), window.Shown().Players.size());
    }
    // The queries alone, without the window.
    std::vector<double> queries;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer timer;
        timer.start();
        quintok::GameHistory history(path);
        const quintok::HistoryStatistics statistics = history.Statistics({});
        queries.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (statistics.Players.empty())
            return 1;
    }
    std::sort(queries.begin(), queries.end());
    std::printf("statistics queries alone: median %.1f ms\n", queries[queries.size() / 2]);
    std::sort(times.begin(), times.end());
    std::printf("statistics window open: median %.1f ms, slowest %.1f ms, fastest %.1f ms\n",
                times[times.size() / 2], times.back(), times.front());
    return 0;
}
