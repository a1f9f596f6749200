#include "storage/highscores.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "storage/textfile.h"

namespace quintok {

namespace {

// Tries at opening the file before the load gives up like any other failure.
constexpr int OpenAttempts = 3;

std::optional<std::int16_t> ParseShort(const QByteArray& text)
{
    const auto number = ParseInteger(text);
    if (!number || *number < std::numeric_limits<std::int16_t>::min()
        || *number > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*number);
}

// One line rank,score,"name". The name runs from the first double quote
// after the second comma to the last double quote of the line, so commas
// and quotes inside it belong to it. Nothing but white space may stand
// outside the quotes. No value when the line does not parse.
std::optional<HighScoreEntry> ParseRecord(const QByteArray& line)
{
    const qsizetype firstComma = line.indexOf(',');
    const qsizetype secondComma = firstComma < 0 ? -1 : line.indexOf(',', firstComma + 1);
    if (secondComma < 0)
        return std::nullopt;
    const qsizetype openQuote = line.indexOf('"', secondComma + 1);
    const qsizetype closeQuote = line.lastIndexOf('"');
    if (openQuote < 0 || closeQuote <= openQuote
        || !line.mid(secondComma + 1, openQuote - secondComma - 1).trimmed().isEmpty()
        || !line.mid(closeQuote + 1).trimmed().isEmpty())
        return std::nullopt;

    const auto rank = ParseShort(line.left(firstComma));
    const auto score = ParseShort(line.mid(firstComma + 1, secondComma - firstComma - 1));
    if (!rank || !score)
        return std::nullopt;
    const QByteArray name = line.mid(openQuote + 1, closeQuote - openQuote - 1);
    return HighScoreEntry{*rank, *score, FitName(QString::fromLatin1(name))};
}

}  // namespace

QString HighScorePrompt(int playerIndex)
{
    return QStringLiteral("Congratulations!  Your score, Player %1, is high enough to score in "
                          "the Top 10.  Please enter your name.\r\n(15 Characters Maximum)")
        .arg(playerIndex + 1);
}

HighScoreTable::HighScoreTable(QString folder) : folder_(std::move(folder)) {}

void HighScoreTable::LoadHighScores()
{
    const QString path = folder_ + HighScoresFileName;
    RemoveAbandonedTemporaries(path);
    if (!QFileInfo::exists(path))
        ReplaceFileContents(path, HighScoresFileBytes(DefaultHighScores()));

    QFile file(path);
    bool opened = false;
    for (int attempt = 0; attempt < OpenAttempts && !opened; ++attempt) {
        file.close();
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened)
        return;

    // Each place takes its record as it is read; the first record that does
    // not parse, a missing one included, ends the load and leaves the later
    // places as they were.
    for (HighScoreEntry& entry : HighScores) {
        const auto record = ParseRecord(ReadTextLine(file));
        if (!record)
            return;
        entry = *record;
    }
}

void HighScoreTable::SaveHighScores() const
{
    // A failed save ends silently; the previous file stays whole.
    ReplaceFileContents(folder_ + HighScoresFileName, HighScoresFileBytes(HighScores));
}

bool HighScoreTable::RecordHighScore(int playerIndex, std::int32_t total, const TextPrompt& AskText)
{
    const auto score = static_cast<std::int16_t>(
        std::clamp<std::int32_t>(total, std::numeric_limits<std::int16_t>::min(),
                                 std::numeric_limits<std::int16_t>::max()));
    // The first place with a lower score; an equal score does not give way.
    int place = 0;
    while (place < Places && HighScores[place].Score >= score)
        ++place;
    if (place == Places)
        return false;

    const QString answer =
        AskText ? AskText(HighScorePrompt(playerIndex), HighScoreTitle, HighScoreDefaultName)
                : QString();

    // Places below move down one, the tenth drops out.
    std::move_backward(HighScores.begin() + place, HighScores.end() - 1, HighScores.end());
    HighScores[place] = {0, score, FitName(answer)};
    for (int moved = place; moved < Places; ++moved)
        HighScores[moved].Rank = static_cast<std::int16_t>(moved + 1);

    SaveHighScores();
    return true;
}

bool HighScoreTable::ClearHighScores(const YesNoPrompt& AskYesNo)
{
    return ClearHighScores(AskYesNo, [](const QString& path) { return QFile::remove(path); });
}

bool HighScoreTable::ClearHighScores(const YesNoPrompt& AskYesNo,
                                     const std::function<bool(const QString& path)>& removeFile)
{
    if (!AskYesNo || !AskYesNo(ClearScoresQuestion))
        return false;

    const QString path = folder_ + HighScoresFileName;
    const bool removed = !QFileInfo::exists(path) || removeFile(path);
    // Once the file is gone the table holds the defaults even if the fresh
    // default file cannot be written. A file that could not be deleted is
    // read back as it stands, so the table never shows a clearing that did
    // not happen.
    if (removed)
        HighScores = DefaultHighScores();
    LoadHighScores();
    return removed;
}

QString HighScoreTable::ListHighScores(const QString& text) const
{
    QString listing = text;
    for (int place = 1; place <= Places; ++place) {
        const HighScoreEntry& entry = HighScores[place - 1];
        const QString score = QString::number(entry.Score);
        // Names line up for scores of up to three characters; a longer
        // score takes no further spaces.
        const qsizetype gap = 16 + 2 * std::max<qsizetype>(0, 3 - score.size());
        listing += QString::number(entry.Rank) + QString(place == Places ? 18 : 20, u' ') + score
                   + QString(gap, u' ') + entry.PlayerName + QStringLiteral("\r\n");
    }
    return listing;
}

std::array<HighScoreEntry, Places> DefaultHighScores()
{
    std::array<HighScoreEntry, Places> table;
    for (int place = 1; place <= Places; ++place)
        table[place - 1] = {static_cast<std::int16_t>(place), 0, QString(NameLength, u'-')};
    return table;
}

QByteArray HighScoresFileBytes(const std::array<HighScoreEntry, Places>& table)
{
    QByteArray bytes;
    for (const HighScoreEntry& entry : table)
        bytes += QByteArray::number(entry.Rank) + ',' + QByteArray::number(entry.Score) + ",\""
                 + FitName(entry.PlayerName).toLatin1() + "\"\r\n";
    return bytes;
}

QString FitName(const QString& name)
{
    QString fitted;
    for (qsizetype i = 0; i < name.size() && fitted.size() < NameLength; ++i) {
        const QChar c = name.at(i);
        // A character beyond the 16-bit range is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate())
            ++i;
        if (c.unicode() < 0x20)
            fitted += u' ';  // a control character would break the file's lines
        else if (c.unicode() > 0xFF)
            fitted += u'?';  // not representable in Latin-1
        else
            fitted += c;
    }
    return fitted.leftJustified(NameLength, u' ');
}

}  // namespace quintok
