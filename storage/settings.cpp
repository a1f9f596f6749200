#include "storage/settings.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "storage/atomicsave.h"
#include "storage/filelock.h"
#include "storage/textformat.h"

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

bool ReadBoolean(const QByteArray& value, bool& target)
{
    if (value == "#TRUE#")
        target = true;
    else if (value == "#FALSE#")
        target = false;
    else
        return false;
    return true;
}

bool ReadPlayerCount(const QByteArray& value, std::int16_t& target)
{
    const auto number = ParseInteger(value);
    if (!number)
        return false;
    target = static_cast<std::int16_t>(std::clamp<long long>(*number, 1, 4));
    return *number == target;
}

bool ReadColor(const QByteArray& value, Color& target)
{
    const auto number = ParseInteger(value);
    if (!number || *number < 0 || *number > 0xFFFFFF)
        return false;
    target = static_cast<Color>(*number);
    return true;
}

// Reads the file at path into the active settings of target. True when it
// loaded whole: five records that parse, within their ranges, and nothing
// after them but blank lines, in a file no larger than any valid one. The
// problem when the file is there but cannot be read.
bool ReadOptionsFile(const QString& path, Settings& target, std::optional<FileProblem>& problem)
{
    QFile file(path);
    problem = OpenForReading(file);
    if (problem)
        return false;
    bool whole = file.size() <= MaxFileSize;
    // A line longer than any record ends the reading: that record and the
    // later ones keep their defaults.
    bool readable = true;
    const auto next = [&file, &readable, &whole] {
        const auto line = readable ? ReadTextLine(file) : std::nullopt;
        readable = line.has_value();
        whole = whole && readable && line->contains(',');
        return line ? RecordValue(*line) : QByteArray();
    };
    whole = ReadBoolean(next(), target.RollCollectively) && whole;
    whole = ReadPlayerCount(next(), target.NumberOfPlayers) && whole;
    whole = ReadColor(next(), target.MainColor) && whole;
    whole = ReadColor(next(), target.DiceColor) && whole;
    whole = ReadColor(next(), target.TextFGColor) && whole;
    while (whole) {
        const auto line = ReadTextLine(file);
        if (!line || !line->trimmed().isEmpty())
            whole = false;
        else if (file.atEnd())
            break;
    }
    return whole;
}

// True when something stands at path, a link that leads nowhere included.
bool Exists(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

}  // namespace

std::optional<FileProblem> Settings::LoadOptionsFromFile(const QString& folder)
{
    // Defaults first: a missing file, a missing record or a record that does
    // not parse leaves its setting at the default. No lock is needed: every
    // rewrite replaces the file in one step.
    *this = Settings{};
    const QString path = folder + OptionsFileName;
    std::optional<FileProblem> problem;
    {
        // What a copy killed while saving left is cleared when nobody is
        // saving; start-up never waits for another copy.
        const FileLock lock(path, {}, 0);
        if (lock.Locked())
            RemoveAbandonedTemporaries(path);
    }
    if (Exists(path))
        ReadOptionsFile(path, *this, problem);
    NewMainColor = MainColor;
    NewDiceColor = DiceColor;
    NewTextFGColor = TextFGColor;
    NewNumberOfPlayers = NumberOfPlayers;
    NewRollCollectively = RollCollectively;
    return problem;
}

std::optional<FileProblem> Settings::SaveOptions(const QString& folder, bool rollMode,
                                                 std::int16_t playerCount,
                                                 const RetryPrompt& AskRetry)
{
    const QString path = folder + OptionsFileName;
    const FileLock lock(path, AskRetry);
    if (lock.Refusal())
        return lock.Refusal();
    if (lock.Locked())
        RemoveAbandonedTemporaries(path);
    // A file that does not load whole may be a player's own file of that
    // name: its bytes are kept before it is replaced. One that cannot be
    // read is refused by the replacement itself.
    bool damaged = false;
    if (Exists(path)) {
        Settings probe;
        std::optional<FileProblem> unreadable;
        damaged = !ReadOptionsFile(path, probe, unreadable) && !unreadable;
    }
    auto problem = ReplaceFileContents(
        path, OptionsFileBytes(rollMode, playerCount, NewMainColor, NewDiceColor, NewTextFGColor),
        damaged, &lock);
    if (!problem) {
        NewRollCollectively = rollMode;
        NewNumberOfPlayers = playerCount;
    }
    return problem;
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
