#pragma once
// The top-ten table and its file "High Scores.txt".

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace quintok {

inline const QString HighScoresFileName = QStringLiteral("High Scores.txt");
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
class HighScoreTable {
public:
    explicit HighScoreTable(QString folder);

    std::array<HighScoreEntry, Places> HighScores{};

    const QString& Folder() const { return folder_; }

    // Fills the table from the file, first creating the default file when
    // it is missing. Reading stops silently at the first record that fails.
    void LoadHighScores();
    // Rewrites the file from the table; a failure leaves the old file whole.
    void SaveHighScores() const;
    // Inserts the total (a total above 32,767 as 32,767) when it beats an
    // entry, after asking for the name; true when an entry was inserted.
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

private:
    QString folder_;
};

// The table a fresh file holds: places 1 to 10, score 0, fifteen hyphens.
std::array<HighScoreEntry, Places> DefaultHighScores();

// The file's bytes for a table.
QByteArray HighScoresFileBytes(const std::array<HighScoreEntry, Places>& table);

// A name as it is stored: control characters made spaces, characters outside
// Latin-1 made "?", then padded with spaces or cut to 15 characters.
QString FitName(const QString& name);

}  // namespace quintok
