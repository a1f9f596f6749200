// Fuzz target: any bytes as "High Scores.txt". The load must not crash, every
// name must stay fifteen characters, the listing must be ten lines, and what
// was loaded must save and load back unchanged.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "storage/highscores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/");
    QFile file(path + quintok::HighScoresFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    quintok::HighScoreTable loaded(path);
    loaded.HighScores = quintok::DefaultHighScores();
    loaded.LoadHighScores();
    for (const auto& entry : loaded.HighScores) {
        if (entry.PlayerName.size() != quintok::NameLength)
            std::abort();
    }
    if (loaded.ListHighScores(QString()).count(QStringLiteral("\r\n")) != quintok::Places)
        std::abort();

    loaded.SaveHighScores();
    quintok::HighScoreTable again(path);
    again.HighScores = quintok::DefaultHighScores();
    again.LoadHighScores();
    if (again.HighScores != loaded.HighScores)
        std::abort();
    return 0;
}
