// A history of games the computer's seats played: played_history DATABASE
// [GAMES] [SEED] plays GAMES whole games (300 by default) and records each
// into DATABASE (made when missing) through the recording the game itself
// uses, every decision weighed by the expert's table of its roll mode. The
// games take turns between the roll modes and between three tables: the
// expert alone, the casual player alone, and the two against each other,
// seated as "Expert" and "Casual". Each turn is played as the dice roller
// plays a computer's turn: the first roll of every die, then the chooser's
// pick of the expert's advice until it scores or closes the roller. The dice
// and the casual player's choices come from SEED alone.
//
// It makes realistic histories for looking at the review and statistics
// windows (the README's picture of the statistics is taken over one);
// history_bench makes large ones for timing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "game/dice.h"
#include "game/expert/expert.h"
#include "game/expert/level.h"
#include "game/expert/selfplay.h"
#include "game/match.h"
#include "storage/expertcache.h"
#include "ui/historyservice.h"

namespace {

using namespace quintok;

struct Player {
    SeatPlayer Who;
    expert::Chooser Chooser;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quintok"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: played_history DATABASE [GAMES] [SEED]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int games = argc > 2 ? QByteArray(argv[2]).toInt() : 300;
    const std::uint64_t seed = argc > 3 ? QByteArray(argv[3]).toULongLong() : 20261213;

    QElapsedTimer timer;
    timer.start();
    const expert::Table collective = ExpertTableFor(expert::RollMode::Collective);
    const expert::Table individual = ExpertTableFor(expert::RollMode::Individual);
    std::printf("tables at hand after %.1f s\n", static_cast<double>(timer.elapsed()) / 1000);
    const TableFor tables = [&](bool rollCollectively) {
        return rollCollectively ? &collective : &individual;
    };

    HistoryService service(path);
    expert::SeededRandomSource dice(seed);
    int failed = 0;
    const ProblemsTold told = [&](const std::vector<FileProblem>&) { ++failed; };
    for (int g = 0; g < games; ++g) {
        const bool together = g % 2 == 0;
        const expert::Table& table = together ? collective : individual;
        const expert::RollMode mode = table.Mode();
        const std::uint64_t choices =
            seed ^ (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(g + 1));
        // Each seat's choices from a stream of its own.
        std::vector<Player> players;
        const auto seat = [&](SeatPlayer who) {
            const expert::Level level =
                who == SeatPlayer::ComputerExpert ? expert::Level::Expert : expert::Level::Casual;
            players.push_back({who, expert::Chooser(level, mode, choices + players.size())});
        };
        if (g / 2 % 3 != 1)
            seat(SeatPlayer::ComputerExpert);
        if (g / 2 % 3 != 0)
            seat(SeatPlayer::ComputerCasual);
        Match match;
        match.NewGame(static_cast<int>(players.size()));
        while (!match.IsOver())
            expert::PlayTurn(match, table, dice,
                             players[static_cast<std::size_t>(match.NextPlayer())].Chooser);

        FinishedGame finished;
        finished.Log = match.Log();
        finished.RollCollectively = together;
        for (std::size_t p = 0; p < players.size(); ++p) {
            finished.Cards.push_back(match.Card(static_cast<int>(p)));
            finished.Players.push_back(players[p].Who);
            const bool expert = players[p].Who == SeatPlayer::ComputerExpert;
            finished.Names.push_back(expert ? QStringLiteral("Expert") : QStringLiteral("Casual"));
        }
        service.Record(finished, tables, told);
        // One game waits for the last: the recording copies the table.
        service.WaitForRecords();
    }
    QCoreApplication::processEvents();
    std::printf("%d games played and recorded in %.1f s\n", games,
                static_cast<double>(timer.elapsed()) / 1000);
    if (failed > 0) {
        std::fprintf(stderr, "the history told %d problems\n", failed);
        return 1;
    }
    return 0;
}
