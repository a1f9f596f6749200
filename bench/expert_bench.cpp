// The expert's costs: computing a whole table from nothing (wall and
// processor time, peak resident memory), one piece of advice, and one whole
// self-played game.
//
//   expert_bench table collective|individual [THREADS]
//   expert_bench play collective|individual [GAMES]
//
// "play" takes the table from the player's cache folder (computing and
// keeping it there first when it is missing), then times advice at the
// moments of real turns and whole games through the rules.
#include <sys/resource.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "game/expert/expert.h"
#include "game/expert/selfplay.h"
#include "storage/expertcache.h"

namespace {

using namespace quintok;
using namespace quintok::expert;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// This thread's processor time, to the nanosecond.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int TimeTable(RollMode mode, int threads) {
    SolveOptions options;
    options.Threads = threads;
    const double cpu = ProcessorSeconds();
    const auto start = Clock::now();
    const Table table = Solve(mode, options);
    const double wall = Seconds(Clock::now() - start);
    std::printf("table: %.3f s wall, %.3f s processor, peak resident %.1f MB, start value %.6f\n", wall,
                ProcessorSeconds() - cpu, static_cast<double>(PeakResidentKilobytes()) / 1024.0,
                table.Value(StartPosition()));
    return 0;
}

int TimePlay(RollMode mode, int games) {
    const Table table = ExpertTableFor(mode);
    // Advice: a turn solved for its card, then asked at the moment of its
    // first decision after the first roll, as a window would ask.
    SeededRandomSource random(1);
    std::vector<double> advice, adviceProcessor;
    for (int i = 0; i < 200; ++i) {
        GameState game;
        game.InitializeGame(1);
        game.BeginTurn(0);
        DiceRoller roller(random);
        roller.StartTurn(mode == RollMode::Collective);
        if (mode == RollMode::Collective)
            roller.RollUnheldDice();
        else
            roller.RollDie(1 + i % 5);
        const auto start = Clock::now();
        const double processor = ThreadSeconds();
        const CardPosition card = PositionOf(game.CurrentCard);
        const Advice a = TurnPlan(table, card).Advise({card, roller.Dice, roller.RollsLeft, roller.DieRollsLeft});
        adviceProcessor.push_back(ThreadSeconds() - processor);
        advice.push_back(Seconds(Clock::now() - start));
        if (a.Choices.empty()) return 1;
    }
    std::sort(advice.begin(), advice.end());
    std::sort(adviceProcessor.begin(), adviceProcessor.end());
    const auto start = Clock::now();
    const double processor = ThreadSeconds();
    const PlaySummary summary = PlayGames(table, games, 2026);
    const double gamesProcessor = ThreadSeconds() - processor;
    const double wall = Seconds(Clock::now() - start);
    std::printf("advice: median %.3f ms, 90th percentile %.3f ms; processor median %.3f ms, 90th percentile %.3f ms"
                " (turn solved and asked, 200 times)\n",
                advice[advice.size() / 2] * 1e3, advice[advice.size() * 9 / 10] * 1e3,
                adviceProcessor[adviceProcessor.size() / 2] * 1e3, adviceProcessor[adviceProcessor.size() * 9 / 10] * 1e3);
    std::printf("game: %.3f ms wall, %.3f ms processor each over %d games; mean %.3f, sd %.3f, closes %.3f, bonuses"
                " %.3f, upper bonuses %.3f\n",
                wall / games * 1e3, gamesProcessor / games * 1e3, games, summary.Mean, summary.StandardDeviation,
                summary.Closes, summary.Bonuses, summary.UpperBonuses);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Quintok"));
    if (argc < 3) {
        std::fprintf(stderr, "usage: expert_bench table|play collective|individual [N]\n");
        return 2;
    }
    const RollMode mode = std::strcmp(argv[2], "individual") == 0 ? RollMode::Individual : RollMode::Collective;
    const int n = argc > 3 ? std::atoi(argv[3]) : 0;
    if (std::strcmp(argv[1], "table") == 0) return TimeTable(mode, n);
    return TimePlay(mode, n > 0 ? n : 1000);
}
