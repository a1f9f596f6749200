#include "storage/settings.h"

#include <QFile>
#include <QFileInfo>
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

std::optional<FileProblem> Settings::LoadOptionsFromFile(const QString& folder)
{
    // Defaults first: a missing file, a missing record or a record that does
    // not parse leaves its setting at the default.
    *this = Settings{};
    const QString path = folder + OptionsFileName;
    std::optional<FileProblem> problem;
    {
        const FileLock lock(path);
        if (lock.MayWrite())
            RemoveAbandonedTemporaries(path);
    }
    if (QFileInfo::exists(path)) {
        QFile file(path);
        problem = OpenForReading(file);
        if (!problem) {
            // A line longer than any record ends the reading: that record
            // and the later ones keep their defaults.
            bool readable = true;
            const auto next = [&file, &readable] {
                const auto line = readable ? ReadTextLine(file) : std::nullopt;
                readable = line.has_value();
                return line ? RecordValue(*line) : QByteArray();
            };
            ReadBoolean(next(), RollCollectively);
            ReadPlayerCount(next(), NumberOfPlayers);
            ReadColor(next(), MainColor);
            ReadColor(next(), DiceColor);
            ReadColor(next(), TextFGColor);
        }
    }
    NewMainColor = MainColor;
    NewDiceColor = DiceColor;
    NewTextFGColor = TextFGColor;
    NewNumberOfPlayers = NumberOfPlayers;
    return problem;
}

std::optional<FileProblem> Settings::SaveOptions(const QString& folder, bool rollMode,
                                                 std::int16_t playerCount) const
{
    const QString path = folder + OptionsFileName;
    const FileLock lock(path);
    if (!lock.MayWrite())
        return FileProblem{FileProblem::Action::Save, path, FileLock::HeldElsewhereReason()};
    return ReplaceFileContents(path, OptionsFileBytes(rollMode, playerCount, NewMainColor,
                                                      NewDiceColor, NewTextFGColor));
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
