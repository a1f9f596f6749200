#include "storage/highscores.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include "game/card.h"
#include "storage/atomicsave.h"
#include "storage/links.h"
#include "storage/platform.h"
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

// The characters Windows-1252 gives the bytes 0x80 to 0x9F, where Latin-1
// has control characters; 0 where Windows-1252 has none either.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Names are written in UTF-8; files of earlier versions hold 8-bit text. A
// text that is valid UTF-8 is read as UTF-8. Any other is Windows-1252 when
// one of its bytes 0x80 to 0x9F is a character there (a Euro sign, curly
// quotes, a dash: Latin-1 has only control characters in those places, which
// no one types into a name), and Latin-1 otherwise. The two agree on every
// other byte.
QString DecodeLine(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text = QString::fromLatin1(bytes);
    const bool windows1252 = std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return value >= 0x80 && value <= 0x9F && Windows1252High[value - 0x80] != 0;
    });
    if (windows1252) {
        for (QChar& c : text) {
            if (c.unicode() >= 0x80 && c.unicode() <= 0x9F && Windows1252High[c.unicode() - 0x80])
                c = QChar(Windows1252High[c.unicode() - 0x80]);
        }
    }
    return text;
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
            return result;
        }
        entry = *record;
    }
    // Anything but blank lines after the tenth record (an eleventh record,
    // a player's notes) is never read, and a rewrite would lose it: such a
    // file does not load whole.
    while (result.Whole && !file.atEnd()) {
        const auto line = ReadTextLine(file);
        result.Whole = line && line->trimmed().isEmpty();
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
            ReplaceFileContents(path, HighScoresFileBytes(DefaultHighScores()), false, &lock);
        if (lock.Locked())
            MergePending(lock);
    }
    ScoresFile read = ReadScoresFile(path);
    HighScores = read.Table;
    if (read.Problem && !toldUnreadable_) {
        toldUnreadable_ = true;
        problems_.push_back(*read.Problem);
    }
}

void HighScoreTable::MergePending(const FileLock& lock)
{
    // Only this account's own pending file, which it can remove once its
    // entries are in: another account's waits for that account's start.
    const QString pending = folder_ + PendingHighScoresFileName;
    const auto entry = platform::LookAt(pending);
    if (!entry || entry->Type != platform::Entry::Kind::Regular
        || entry->Owner != platform::ThisAccount())
        return;
    QFile file(pending);
    if (OpenForReading(file))
        return;
    std::vector<HighScoreEntry> entries;
    while (!file.atEnd() && file.pos() < MaxFileSize) {
        const auto line = ReadTextLine(file);
        if (!line)
            break;
        if (const auto record = ParseRecord(*line))
            entries.push_back(*record);
    }
    file.close();
    const ScoresFile current = ReadScoresFile(Path());
    if (current.Problem)
        return;
    HighScores = current.Table;
    for (const HighScoreEntry& kept : entries)
        Insert(PlaceFor(kept.Score), kept.Score, kept.PlayerName);
    if (SaveLocked(lock))
        platform::RemoveName(pending);
}

void HighScoreTable::KeepPending(int place, const FileLock& lock)
{
    const HighScoreEntry& entry = HighScores[place];
    const QByteArray line = QByteArray::number(entry.Rank) + ',' + QByteArray::number(entry.Score)
                            + ",\"" + FitName(entry.PlayerName).toUtf8() + "\"\r\n";
    // One line appended in one write: copies that keep entries at once
    // keep them all.
    if (!platform::AppendTo(folder_ + PendingHighScoresFileName, line, true))
        problems_.push_back(*lock.Refusal());
}

void HighScoreTable::Insert(int place, std::int16_t score, const QString& name)
{
    if (place >= Places)
        return;
    // Places below move down one, the tenth drops out.
    std::move_backward(HighScores.begin() + place, HighScores.end() - 1, HighScores.end());
    HighScores[place] = {0, score, FitName(name)};
    for (int moved = place; moved < Places; ++moved)
        HighScores[moved].Rank = static_cast<std::int16_t>(moved + 1);
}

bool HighScoreTable::SaveLocked(const FileLock& lock)
{
    const QString path = Path();
    if (lock.Refusal()) {
        problems_.push_back(*lock.Refusal());
        return false;
    }
    if (lock.Locked())
        RemoveAbandonedTemporaries(path);
    // A damaged file holds records the table never took in; its bytes are
    // kept under a name of their own before the new file takes its place.
    const ScoresFile current = ReadScoresFile(path);
    const bool damaged = !current.Whole && !current.Problem;
    if (auto problem = ReplaceFileContents(path, HighScoresFileBytes(HighScores), damaged, &lock)) {
        problems_.push_back(*problem);
        return false;
    }
    return true;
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

    Insert(place, score, answer);
    // The session ends while another copy holds the lock: the entry waits
    // in the pending file for the next start.
    if (lock.KeptForLater())
        KeepPending(place, lock);
    else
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
    bool removed = false;
    if (platform::LookAt(path) && platform::LookAt(path)->Type == platform::Entry::Kind::Link) {
        // A link is cleared as a save writes it: the file it leads to takes
        // the default table, under the rule of ResolveFile, and the link
        // stays. A link that is not followed is left as it is.
        if (lock.Refusal()) {
            problems_.push_back(*lock.Refusal());
        } else if (auto problem = ReplaceFileContents(
                       path, HighScoresFileBytes(DefaultHighScores()), false, &lock)) {
            problems_.push_back(*problem);
        } else {
            removed = true;
        }
        Reread(false);
        return removed;
    }
    // A file the game cannot read holds what it never saw: it is never
    // deleted.
    if (QFileInfo::exists(path) && !IsNonRegularFile(path)) {
        platform::Handle handle = platform::OpenRegularForReading(path);
        if (!handle.IsOpen()) {
            problems_.push_back({FileProblem::Action::Save, path, FileProblem::Reason::Unreadable,
                                 platform::ErrorText(handle.Error), QString()});
            toldUnreadable_ = true;  // one message says it
            Reread(false);
            return false;
        }
        platform::Close(handle);
    }
    // Only a regular file is deleted; whatever else stands in its place is
    // left alone, as the load leaves it.
    removed = !QFileInfo::exists(path) || (!IsNonRegularFile(path) && removeFile(path));
    // Once the file is gone the table holds the defaults even if the fresh
    // default file cannot be written. A file that could not be deleted is
    // read back as it stands, so the table never shows a clearing that did
    // not happen.
    if (removed)
        HighScores = DefaultHighScores();
    if (removed && !QFileInfo::exists(path) && !lock.Refusal())
        ReplaceFileContents(path, HighScoresFileBytes(DefaultHighScores()), false, &lock);
    Reread(false);
    return removed;
}

namespace {

// The characters that close what a name left open of the explicit
// direction marks (embeddings and overrides closed by U+202C, isolates by
// U+2069), innermost first, so that a name written right to left or an
// override typed into it reaches no further than the name.
QString BidiClosers(const QString& name)
{
    std::vector<char16_t> open;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == 0x202A || u == 0x202B || u == 0x202D || u == 0x202E || u == 0x2066
            || u == 0x2067 || u == 0x2068) {
            open.push_back(u);
        } else if (u == 0x202C) {
            // Closes the innermost embedding, but never across an isolate.
            if (!open.empty() && open.back() < 0x2066)
                open.pop_back();
        } else if (u == 0x2069) {
            // Closes the innermost isolate and everything opened inside it.
            const auto isolate = std::find_if(open.rbegin(), open.rend(),
                                              [](char16_t mark) { return mark >= 0x2066; });
            if (isolate != open.rend())
                open.erase(std::prev(isolate.base()), open.end());
        }
    }
    QString closers;
    for (auto mark = open.rbegin(); mark != open.rend(); ++mark)
        closers += QChar(*mark >= 0x2066 ? char16_t(0x2069) : char16_t(0x202C));
    return closers;
}

}  // namespace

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
                   + QString(gap, u' ') + entry.PlayerName + BidiClosers(entry.PlayerName)
                   + QStringLiteral("\r\n");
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

qsizetype NameCharacters(const QString& name)
{
    const QString composed = name.normalized(QString::NormalizationForm_C);
    qsizetype characters = 0;
    for (qsizetype i = 0; i < composed.size(); ++i, ++characters) {
        if (composed.at(i).isHighSurrogate() && i + 1 < composed.size()
            && composed.at(i + 1).isLowSurrogate())
            ++i;
    }
    return characters;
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
