#include "storage/settings.h"

#include <QFile>
#include <algorithm>

#include "storage/textfile.h"

namespace quintok {

namespace {

// The value of a record "key",value. Keys are never compared: records are
// taken by position. The value follows the last comma, since a key in
// quotes may hold a comma of its own. Empty when the line has no comma.
QByteArray RecordValue(const QByteArray& line)
{
    const qsizetype comma = line.lastIndexOf(',');
    return comma < 0 ? QByteArray() : line.mid(comma + 1).trimmed();
}

void ReadBoolean(const QByteArray& value, bool& target)
{
    if (value == "#TRUE#")
        target = true;
    else if (value == "#FALSE#")
        target = false;
}

void ReadPlayerCount(const QByteArray& value, std::int16_t& target)
{
    if (const auto number = ParseInteger(value))
        target = static_cast<std::int16_t>(std::clamp<long long>(*number, 1, 4));
}

void ReadColor(const QByteArray& value, Color& target)
{
    const auto number = ParseInteger(value);
    if (number && *number >= 0 && *number <= 0xFFFFFF)
        target = static_cast<Color>(*number);
}

}  // namespace

void Settings::LoadOptionsFromFile(const QString& folder)
{
    // Defaults first: a missing file, a missing record or a record that does
    // not parse leaves its setting at the default.
    *this = Settings{};
    RemoveAbandonedTemporaries(folder + OptionsFileName);
    QFile file(folder + OptionsFileName);
    if (file.open(QIODevice::ReadOnly)) {
        ReadBoolean(RecordValue(ReadTextLine(file)), RollCollectively);
        ReadPlayerCount(RecordValue(ReadTextLine(file)), NumberOfPlayers);
        ReadColor(RecordValue(ReadTextLine(file)), MainColor);
        ReadColor(RecordValue(ReadTextLine(file)), DiceColor);
        ReadColor(RecordValue(ReadTextLine(file)), TextFGColor);
    }
    NewMainColor = MainColor;
    NewDiceColor = DiceColor;
    NewTextFGColor = TextFGColor;
    NewNumberOfPlayers = NumberOfPlayers;
}

void Settings::SaveOptions(const QString& folder, bool rollMode, std::int16_t playerCount) const
{
    // A failed save ends silently; the previous file stays whole.
    ReplaceFileContents(folder + OptionsFileName,
                        OptionsFileBytes(rollMode, playerCount, NewMainColor, NewDiceColor,
                                         NewTextFGColor));
}

QByteArray OptionsFileBytes(bool rollMode, std::int16_t playerCount, Color mainColor,
                            Color diceColor, Color textFGColor)
{
    return QByteArray("\"RollCollectively\",") + (rollMode ? "#TRUE#" : "#FALSE#") + "\r\n"
           + "\"NumberOfPlayers\"," + QByteArray::number(playerCount) + "\r\n"
           + "\"MainColor\"," + QByteArray::number(mainColor) + "\r\n"
           + "\"DiceColor\"," + QByteArray::number(diceColor) + "\r\n"
           + "\"TextFGColor\"," + QByteArray::number(textFGColor) + "\r\n";
}

}  // namespace quintok
