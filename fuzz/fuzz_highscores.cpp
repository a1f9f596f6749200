// Fuzz target: any bytes as "High Scores.txt", of any size. The load starts
// from the table the game's start-up starts from (a fresh table). It must not
// crash, every name must stay fifteen characters (code points) without a zero character,
// the listing must be ten lines, and what was loaded must save and load back
// unchanged, a damaged file being kept aside whole.
#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "fuzz/input_file.h"
#include "storage/highscores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteInputFile(quintok::HighScoresFileName, data, size);

    QFile::remove(path + quintok::DamagedHighScoresFileName);

    quintok::HighScoreTable loaded(path);
    loaded.LoadHighScores();
    for (const auto& entry : loaded.HighScores) {
        if (entry.PlayerName.toUcs4().size() != quintok::NameLength
            || entry.PlayerName.contains(QChar(0)))
            std::abort();
    }
    if (loaded.ListHighScores(QString()).count(QStringLiteral("\r\n")) != quintok::Places)
        std::abort();

    loaded.SaveHighScores();
    if (!loaded.TakeProblems().empty())
        std::abort();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QFile damaged(path + quintok::DamagedHighScoresFileName);
    if (damaged.exists()) {
        if (!damaged.open(QIODevice::ReadOnly) || damaged.readAll() != input)
            std::abort();
    }
    quintok::HighScoreTable again(path);
    again.LoadHighScores();
    if (again.HighScores != loaded.HighScores)
        std::abort();
    return 0;
}
