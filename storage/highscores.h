#pragma once
// The top-ten table and its file "High Scores.txt".

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "storage/filelock.h"
#include "storage/problem.h"

namespace quintok {

inline const QString HighScoresFileName = QStringLiteral("High Scores.txt");
// Where a file that did not load whole is kept before the first rewrite;
// later damaged versions are kept as "High Scores (damaged 2).txt" and on.
inline const QString DamagedHighScoresFileName = QStringLiteral("High Scores (damaged).txt");
// Where entries wait that could not be saved as the session ended, because
// another copy held the lock; the next load merges them into the table.
inline const QString PendingHighScoresFileName = QStringLiteral("High Scores (pending).txt");
inline constexpr int NameLength = 15;
inline constexpr int Places = 10;

// Window-layer prompts handed in by the caller, which words them. A name
// prompt asks the player of the given index (0 to 3) for a name and returns
// the text entered, or the empty text when cancelled; a clearing prompt asks
// whether to clear the table and returns true for Yes.
using NamePrompt = std::function<QString(int playerIndex)>;
using ClearPrompt = std::function<bool()>;

struct HighScoreEntry {
    std::int16_t Rank = 0;
    std::int16_t Score = 0;
    // Always exactly 15 characters (Unicode code points, not bytes).
    QString PlayerName = QString(NameLength, QChar(0));

    bool operator==(const HighScoreEntry&) const = default;
};

// The top ten kept in the given folder. HighScores[place - 1] is place 1..10.
// Every rewrite of the file happens under the lock beside it, against what
// the file holds at that moment, so copies of the game sharing the folder
// keep each other's entries. Reading needs no lock.
class HighScoreTable {
public:
    explicit HighScoreTable(QString folder);

    std::array<HighScoreEntry, Places> HighScores{};

    const QString& Folder() const { return folder_; }

    // Fills the table from the file, first creating the default file when
    // it is missing and merging the entries of this account's pending file
    // when the lock is free. Reading stops at the first record that fails; the
    // places it did not reach hold the default entries. A file that cannot
    // be read (a folder, a FIFO or a device in its place) gives the ten
    // defaults and a problem, once per table.
    void LoadHighScores();
    // Rewrites the file from the table; a failure leaves the old file whole
    // and adds a problem. A file that did not load whole is first kept under
    // a damaged copy's name of its own; a file that cannot be read is never
    // replaced.
    void SaveHighScores(const RetryPrompt& AskRetry = {});
    // Rereads the file, then inserts the total (a total above 32,767 as
    // 32,767) when it beats an entry of what the file holds now, after
    // asking for the name, and saves; true when an entry was inserted. When
    // another copy keeps the file locked past the wait, AskRetry decides
    // whether to wait again; the entry stays in the table meanwhile. As the
    // session ends (AskRetry answers KeepForLater) an entry that still
    // cannot be saved goes to the pending file without a problem.
    bool RecordHighScore(int playerIndex, std::int32_t total, const NamePrompt& AskName,
                         const RetryPrompt& AskRetry = {});
    // Asks, then deletes the file and reloads the defaults; true when cleared.
    // When the file cannot be deleted the table is reloaded from it as it
    // stands and the result is false. A file the game cannot read is never
    // deleted (a problem says so); a link in the file's place is cleared as
    // a save writes it, its target taking the default table.
    bool ClearHighScores(const ClearPrompt& AskYesNo);
    // The same, deleting the file through removeFile (true when deleted).
    bool ClearHighScores(const ClearPrompt& AskYesNo,
                         const std::function<bool(const QString& path)>& removeFile);
    // text followed by the ten lines of the listing. Each name is followed
    // by what closes the direction marks it left open, so that one name
    // written right to left turns no later line.
    QString ListHighScores(const QString& text) const;

    // The problems met since the last call, for the player to be told.
    std::vector<FileProblem> TakeProblems();

private:
    QString Path() const;
    // The load; the save, for a caller that holds the file's lock.
    void Reread(bool createMissing);
    // True when saved.
    bool SaveLocked(const FileLock& lock);
    // Inserts an entry at place (none at Places), moving the places below.
    void Insert(int place, std::int16_t score, const QString& name);
    // Appends the entry at place to the pending file.
    void KeepPending(int place, const FileLock& lock);
    // Merges this account's pending file into the file and removes it.
    void MergePending(const FileLock& lock);
    // The first place a score enters, or Places when it enters nowhere.
    int PlaceFor(std::int16_t score) const;

    QString folder_;
    std::vector<FileProblem> problems_;
    bool toldUnreadable_ = false;
};

// The table a fresh file holds: places 1 to 10, score 0, fifteen hyphens.
std::array<HighScoreEntry, Places> DefaultHighScores();

// The file's bytes for a table.
QByteArray HighScoresFileBytes(const std::array<HighScoreEntry, Places>& table);

// The characters of a name as FitName counts them: Unicode code points of
// its composed form, so that an emoji or a letter outside the Basic
// Multilingual Plane is one character.
qsizetype NameCharacters(const QString& name);

// A name as it is stored: brought to its composed form, control characters
// (C0, DEL and C1) and unpaired surrogates made spaces, then padded with
// spaces or cut to 15 characters (code points).
QString FitName(const QString& name);

}  // namespace quintok
