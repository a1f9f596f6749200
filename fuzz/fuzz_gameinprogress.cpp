// Fuzz target: any bytes as "Game in progress.json", of any size. Opening it
// must not crash. A game it offers must be one the file format holds, save
// and read back unchanged and go on as a match; any other file is either a
// finished game, removed, or kept aside whole under its damaged copy's name.
#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "fuzz/input_file.h"
#include "storage/gameinprogress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = WriteInputFile(quintok::GameInProgressFileName, data, size);
    const QString damagedPath = folder + quintok::DamagedGameInProgressFileName;
    QFile::remove(damagedPath);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    quintok::GameInProgressFile file(folder);
    const std::optional<quintok::SavedGame> game = file.Open();
    QFile damaged(damagedPath);
    if (game) {
        if (damaged.exists() || quintok::ParseGameFile(input) != game
            || quintok::ParseGameFile(quintok::GameFileBytes(*game)) != game)
            std::abort();
        const quintok::Match match = quintok::RestoredMatch(*game);
        if (match.IsOver() || match.TurnInProgress() != game->Turn.has_value()
            || quintok::SavedGameOf(match, game->RollCollectively).State.Players
                   != game->State.Players)
            std::abort();
    } else if (damaged.exists()) {
        if (!damaged.open(QIODevice::ReadOnly) || damaged.readAll() != input
            || QFile::exists(folder + quintok::GameInProgressFileName))
            std::abort();
    } else if (QFile::exists(folder + quintok::GameInProgressFileName)) {
        std::abort();  // neither offered, kept aside nor removed
    }
    return 0;
}
