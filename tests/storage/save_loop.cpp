// Helper process of the tests that run the real save code in several
// processes at once.
//   save_loop FOLDER options|scores
//     rewrites one of the program's files, alternating between two contents,
//     until it is killed; says "ready" once the first content is on disk.
//   save_loop FOLDER record NAME SCORE...
//     loads the top ten as a start of the game does, says "ready", waits for
//     a line on its input, then records each score under NAME.
//   save_loop - folder
//     prints the folder a start of the game keeps its files in, then the
//     problem that tells why, if there is one: its action and reason as
//     numbers and the other file or folder it names.
//   save_loop FOLDER game collective|individual FIRST
//     plays the seeded game of two players step by step from step FIRST on,
//     keeping each step in the game's file as the windows do, game after
//     game, until it is killed; prints "ROUND STEP" once each step is saved.
//   save_loop FOLDER hold FILE
//     takes the lock of FILE as a save does, says "ready" and keeps it until
//     it is killed: a copy suspended or on a slow disk in the middle of a save.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "storage/apppath.h"
#include "storage/gameinprogress.h"
#include "storage/highscores.h"
#include "storage/settings.h"
#include "game_steps.h"
#include "save_contents.h"

namespace {

// A problem as the tests read it: action, reason, other, then path and detail
// on a line of their own.
QString Described(const quintok::FileProblem& problem)
{
    return QStringLiteral("%1 %2 %3\n%4: %5")
        .arg(int(problem.What))
        .arg(int(problem.Why))
        .arg(problem.Other, problem.Path, problem.Detail);
}

int Record(const QString& folder, int argc, char** argv)
{
    quintok::HighScoreTable table(folder);
    table.LoadHighScores();
    std::puts("ready");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 2;
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // A player takes a moment to type the name, during which the other
        // copies save their own entries.
        const auto answer = [&name](int) {
            QThread::msleep(30);
            return name;
        };
        if (!table.RecordHighScore(0, std::atoi(argv[i]), answer))
            return 1;
    }
    const auto problems = table.TakeProblems();
    for (const auto& problem : problems)
        std::fprintf(stderr, "%s\n", qPrintable(Described(problem)));
    return problems.empty() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (std::strcmp(argv[2], "folder") == 0) {
        std::optional<quintok::FileProblem> why;
        std::puts(qPrintable(quintok::ChooseDataFolder(quintok::GetAppPath(), &why)));
        if (why)
            std::puts(qPrintable(Described(*why)));
        return 0;
    }
    if (std::strcmp(argv[2], "hold") == 0 && argc == 4) {
        const quintok::FileLock lock(folder + QString::fromLocal8Bit(argv[3]));
        if (!lock.Locked())
            return 1;
        std::puts("ready");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    }
    if (std::strcmp(argv[2], "game") == 0 && argc == 5) {
        const auto steps = quintok::test::GameSteps(std::strcmp(argv[3], "collective") == 0, 2);
        quintok::GameInProgressFile file(folder);
        file.Open();
        std::size_t first = std::strtoul(argv[4], nullptr, 10) % steps.size();
        for (long round = 0;; ++round, first = 0) {
            for (std::size_t step = first; step < steps.size(); ++step) {
                file.Save(steps[step]);
                std::printf("%ld %zu\n", round, step);
                std::fflush(stdout);
            }
        }
    }
    if (std::strcmp(argv[2], "record") == 0)
        return argc >= 5 ? Record(folder, argc, argv) : 2;
    const bool scores = std::strcmp(argv[2], "scores") == 0;

    for (long round = 0;; ++round) {
        const bool first = round % 2 == 0;
        if (scores)
            quintok::test::ScoresContent(folder, first).SaveHighScores();
        else
            quintok::test::OptionsContent(first).SaveOptions(folder, first, first ? 4 : 2);
        if (round == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
