// Helper process of the kill-during-save test: rewrites one of the program's
// files through the real save code, alternating between two contents, until
// it is killed. It says "ready" once the first content is on disk.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "storage/highscores.h"
#include "storage/settings.h"
#include "save_contents.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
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
