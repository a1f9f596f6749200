#include "storage/highscores.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "game/card.h"
#include "storage/atomicsave.h"
#include "storage/links.h"
#include "storage/textformat.h"

namespace quintok {

namespace {

std::optional<std::int16_t> ParseShort(const QByteArray& text)
{
    const auto number = ParseInteger(text);
    if (!number || *number < std::numeric_limits<std::int16_t>::min()
        || *number > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*number);
}

// Names are written in UTF-8; files of earlier versions hold Latin-1. A
// text that is valid UTF-8 is read as UTF-8, any other as Latin-1, so that
// every earlier file reads as before.
QString DecodeLine(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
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
    return HighScoreEntry{*rank, *score, FitName(DecodeLine(name))};
}

// What a read of the file gives: each place takes its record as it is read;
// the first record that does not parse, a missing one included, ends the
// read, and the places it did not reach hold the default entries.
struct ScoresFile {
    std::array<HighScoreEntry, Places> Table = DefaultHighScores();
    // False when a record did not parse or the file is larger than any
    // valid one: such a file is damaged. A missing file is no damage.
    bool Whole = true;
    std::optional<FileProblem> Problem;  // the file is there but cannot be read
};

ScoresFile ReadScoresFile(const QString& path)
{
    ScoresFile result;
    QFile file(path);
    const ResolvedFile resolved = ResolveFile(path);
    if (!resolved.Refusal && !QFileInfo::exists(resolved.Target))
        return result;
    if (auto problem = OpenForReading(file)) {
        result.Whole = false;
        result.Problem = std::move(problem);
        return result;
    }
    result.Whole = file.size() <= MaxFileSize;
    for (HighScoreEntry& entry : result.Table) {
        const auto line = ReadTextLine(file);
        const auto record = line ? ParseRecord(*line) : std::nullopt;
        if (!record) {
            result.Whole = false;
            break;
        }
        entry = *record;
    }
    return result;
}

}  // namespace

HighScoreTable::HighScoreTable(QString folder) : folder_(std::move(folder)) {}

QString HighScoreTable::Path() const
{
    return folder_ + HighScoresFileName;
}

std::vector<FileProblem> HighScoreTable::TakeProblems()
{
    return std::exchange(problems_, {});
}

void HighScoreTable::Reread(bool createMissing)
{
    const QString path = Path();
    // A missing file is made only when its lock is free at once: start-up
    // never waits for another copy, and the table holds the defaults all the
    // same. Leftovers of a copy that was killed while saving are cleared
    // with its lock. A default file that cannot be written is not worth a
    // word: a save that fails says so.
    if (createMissing) {
        const FileLock lock(path, {}, 0);
        if (lock.Locked())
            RemoveAbandonedTemporaries(path);
        if (!lock.Refusal() && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            ReplaceFileContents(path, HighScoresFileBytes(DefaultHighScores()));
    }
    ScoresFile read = ReadScoresFile(path);
    HighScores = read.Table;
    if (read.Problem && !toldUnreadable_) {
        toldUnreadable_ = true;
        problems_.push_back(*read.Problem);
    }
}

void HighScoreTable::SaveLocked(const FileLock& lock)
{
    const QString path = Path();
    if (lock.Refusal()) {
        problems_.push_back(*lock.Refusal());
        return;
    }
    if (lock.Locked())
        RemoveAbandonedTemporaries(path);
    // A damaged file holds records the table never took in; its bytes are
    // kept under a name of their own before the new file takes its place.
    const ScoresFile current = ReadScoresFile(path);
    const bool damaged = !current.Whole && !current.Problem;
    if (auto problem = ReplaceFileContents(path, HighScoresFileBytes(HighScores), damaged))
        problems_.push_back(*problem);
}

int HighScoreTable::PlaceFor(std::int16_t score) const
{
    // The first place with a lower score; an equal score does not give way.
    int place = 0;
    while (place < Places && HighScores[place].Score >= score)
        ++place;
    return place;
}

void HighScoreTable::LoadHighScores()
{
    Reread(true);
}

void HighScoreTable::SaveHighScores(const RetryPrompt& AskRetry)
{
    const FileLock lock(Path(), AskRetry);
    SaveLocked(lock);
}

bool HighScoreTable::RecordHighScore(int playerIndex, std::int32_t total, const NamePrompt& AskName,
                                     const RetryPrompt& AskRetry)
{
    const std::int16_t score = HighScoreTotal(total);
    // Another copy of the game may have written the file since this one
    // read it: the total is weighed against what the file holds now.
    Reread(false);
    if (PlaceFor(score) == Places)
        return false;

    // The lock is not held while the player types the name.
    const QString answer = AskName ? AskName(playerIndex) : QString();

    // Between the lock and the save nothing else writes the file.
    const FileLock lock(Path(), AskRetry);
    Reread(false);
    const int place = PlaceFor(score);
    if (place == Places)
        return false;  // filled by another copy while the name was asked for

    // Places below move down one, the tenth drops out.
    std::move_backward(HighScores.begin() + place, HighScores.end() - 1, HighScores.end());
    HighScores[place] = {0, score, FitName(answer)};
    for (int moved = place; moved < Places; ++moved)
        HighScores[moved].Rank = static_cast<std::int16_t>(moved + 1);

    SaveLocked(lock);
    return true;
}

bool HighScoreTable::ClearHighScores(const ClearPrompt& AskYesNo)
{
    return ClearHighScores(AskYesNo, [](const QString& path) { return QFile::remove(path); });
}

bool HighScoreTable::ClearHighScores(const ClearPrompt& AskYesNo,
                                     const std::function<bool(const QString& path)>& removeFile)
{
    if (!AskYesNo || !AskYesNo())
        return false;

    const QString path = Path();
    const FileLock lock(path);
    // Only a regular file is deleted; whatever else stands in its place is
    // left alone, as the load leaves it.
    const bool removed =
        !QFileInfo::exists(path) || (!IsNonRegularFile(path) && removeFile(path));
    // Once the file is gone the table holds the defaults even if the fresh
    // default file cannot be written. A file that could not be deleted is
    // read back as it stands, so the table never shows a clearing that did
    // not happen.
    if (removed)
        HighScores = DefaultHighScores();
    if (removed && !QFileInfo::exists(path) && !lock.Refusal())
        ReplaceFileContents(path, HighScoresFileBytes(DefaultHighScores()));
    Reread(false);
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
                 + FitName(entry.PlayerName).toUtf8() + "\"\r\n";
    return bytes;
}

QString FitName(const QString& name)
{
    // A letter typed as a base letter and a combining accent is stored as
    // the one composed letter where Unicode has one.
    const QString composed = name.normalized(QString::NormalizationForm_C);
    QString fitted;
    int characters = 0;
    for (qsizetype i = 0; i < composed.size() && characters < NameLength; ++i, ++characters) {
        const QChar c = composed.at(i);
        if (c.isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate()) {
            fitted += c;
            fitted += composed.at(++i);
        } else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)
                   || c.isSurrogate()) {
            // Control characters would break the file's lines; an unpaired
            // surrogate has no UTF-8 form.
            fitted += u' ';
        } else {
            fitted += c;
        }
    }
    return fitted + QString(NameLength - characters, u' ');
}

}  // namespace quintok
