// Fuzz target: any bytes as "System.txt", of any size. The load must not
// crash and must always end with usable settings, and whatever it loaded must
// save and load back unchanged, a file that did not load whole being kept
// aside whole.
#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "fuzz/input_file.h"
#include "storage/settings.h"

namespace {

bool Usable(const quintok::Settings& s)
{
    const auto colour = [](quintok::Color c) { return c >= 0 && c <= 0xFFFFFF; };
    return s.NumberOfPlayers >= 1 && s.NumberOfPlayers <= 4 && colour(s.MainColor)
           && colour(s.DiceColor) && colour(s.TextFGColor) && s.NewMainColor == s.MainColor
           && s.NewDiceColor == s.DiceColor && s.NewTextFGColor == s.TextFGColor
           && s.NewNumberOfPlayers == s.NumberOfPlayers
           && s.NewRollCollectively == s.RollCollectively;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = WriteInputFile(quintok::OptionsFileName, data, size);
    const QString damagedPath = path + QStringLiteral("System (damaged).txt");
    QFile::remove(damagedPath);

    quintok::Settings loaded;
    loaded.LoadOptionsFromFile(path);
    if (!Usable(loaded))
        std::abort();

    if (loaded.SaveOptions(path, loaded.RollCollectively, loaded.NumberOfPlayers))
        std::abort();
    QFile damaged(damagedPath);
    if (damaged.exists()) {
        const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        if (!damaged.open(QIODevice::ReadOnly) || damaged.readAll() != input)
            std::abort();
    }
    quintok::Settings again;
    again.LoadOptionsFromFile(path);
    if (again != loaded)
        std::abort();
    return 0;
}
