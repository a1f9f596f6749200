// Records games into a history as a copy of the game does when its games
// end: history_writer PATH GAMES SEED. Exits 0 when every game was recorded.
#include <QCoreApplication>
#include <cstdio>

#include "storage/history.h"
#include "tests/support/random_match.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int games = QByteArray(argv[2]).toInt();
    const auto seed = QByteArray(argv[3]).toULongLong();
    for (int g = 0; g < games; ++g) {
        // A history per game, opened and closed, as each game's end makes one.
        quintok::GameHistory history(path);
        const quintok::Match match = quintok::test::RandomMatch(2, true, seed + static_cast<unsigned>(g));
        if (!history.Record(quintok::RecordOf(match, true))) {
            for (const quintok::FileProblem& problem : history.TakeProblems())
                std::fprintf(stderr, "%s\n", qPrintable(problem.Detail));
            return 1;
        }
    }
    return 0;
}
