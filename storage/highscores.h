#pragma once
// The top-ten table and its file "High Scores.txt".

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "storage/textfile.h"

namespace quintok {

inline const QString HighScoresFileName = QStringLiteral("High Scores.txt");
// Where a file that did not load whole is kept before the first rewrite.
inline const QString DamagedHighScoresFileName = QStringLiteral("High Scores (damaged).txt");
inline constexpr int NameLength = 15;
inline constexpr int Places = 10;

// Window-layer prompts handed in by the caller. A text prompt (AskText) takes
// a prompt, a title and a default text and returns the text entered, or the
// empty text when cancelled; a yes/no prompt (AskYesNo) returns true for Yes.
using TextPrompt = std::function<QString(const QString& prompt, const QString& title,
                                      const QString& defaultText)>;
using YesNoPrompt = std::function<bool(const QString& question)>;

inline const QString ClearScoresQuestion =
    QStringLiteral("This action will permanently delete the scores saved.  Continue?");
inline const QString HighScoreTitle = QStringLiteral("High Score");
inline const QString HighScoreDefaultName = QStringLiteral("-");
QString HighScorePrompt(int playerIndex);

struct HighScoreEntry {
    std::int16_t Rank = 0;
    std::int16_t Score = 0;
    QString PlayerName = QString(NameLength, QChar(0));  // always exactly 15 characters

    bool operator==(const HighScoreEntry&) const = default;
};

// The top ten kept in the given folder. HighScores[place - 1] is place 1..10.
// Every read and rewrite of the file happens under the lock beside it, so
// copies of the game sharing the folder keep each other's entries.
class HighScoreTable {
public:
    explicit HighScoreTable(QString folder);

    std::array<HighScoreEntry, Places> HighScores{};

    const QString& Folder() const { return folder_; }

    // Fills the table from the file, first creating the default file when
    // it is missing. Reading stops at the first record that fails; the
    // places it did not reach hold the default entries. A file that cannot
    // be read (a folder, a FIFO or a device in its place) gives the ten
    // defaults and a problem, once per table.
    void LoadHighScores();
    // Rewrites the file from the table; a failure leaves the old file whole
    // and adds a problem. A file that did not load whole is first kept aside
    // as "High Scores (damaged).txt".
    void SaveHighScores();
    // Rereads the file, then inserts the total (a total above 32,767 as
    // 32,767) when it beats an entry of what the file holds now, after
    // asking for the name, and saves; true when an entry was inserted.
    bool RecordHighScore(int playerIndex, std::int32_t total, const TextPrompt& AskText);
    // Asks, then deletes the file and reloads the defaults; true when cleared.
    // When the file cannot be deleted the table is reloaded from it as it
    // stands and the result is false.
    bool ClearHighScores(const YesNoPrompt& AskYesNo);
    // The same, deleting the file through removeFile (true when deleted).
    bool ClearHighScores(const YesNoPrompt& AskYesNo,
                         const std::function<bool(const QString& path)>& removeFile);
    // text followed by the ten lines of the listing.
    QString ListHighScores(const QString& text) const;

    // The problems met since the last call, for the player to be told.
    std::vector<FileProblem> TakeProblems();

private:
    QString Path() const;
    // The load and the save, for a caller that holds the file's lock.
    void Reread(bool createMissing, const FileLock& lock);
    void SaveLocked(const FileLock& lock);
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

// A name as it is stored: brought to its composed form, control characters
// (C0, DEL and C1) made spaces, characters outside Latin-1 made "?", then
// padded with spaces or cut to 15 characters.
QString FitName(const QString& name);

}  // namespace quintok
