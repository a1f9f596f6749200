#pragma once
// The five settings and their file "System.txt".

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "game/color.h"
#include "storage/problem.h"

namespace quintok {

inline constexpr Color DefaultMainColor = 0x404000;
inline constexpr Color DefaultDiceColor = 0x404000;
inline constexpr Color DefaultTextFGColor = 0xFFFFFF;
inline constexpr std::int16_t DefaultNumberOfPlayers = 4;

inline const QString OptionsFileName = QStringLiteral("System.txt");

// The active settings, read once at start-up and fixed for the run, and the
// pending copies that the options view edits and saves for the next start.
struct Settings {
    bool RollCollectively = true;
    std::int16_t NumberOfPlayers = DefaultNumberOfPlayers;
    Color MainColor = DefaultMainColor;
    Color DiceColor = DefaultDiceColor;
    Color TextFGColor = DefaultTextFGColor;

    Color NewMainColor = DefaultMainColor;
    Color NewDiceColor = DefaultDiceColor;
    Color NewTextFGColor = DefaultTextFGColor;
    std::int16_t NewNumberOfPlayers = DefaultNumberOfPlayers;
    bool NewRollCollectively = true;

    bool operator==(const Settings&) const = default;

    // Reads folder + "System.txt" into the active and pending settings, or
    // sets the defaults when the file is absent. A damaged record keeps its
    // default, and so do the records after one longer than any valid line;
    // the player count is clamped into 1..4. A file that cannot be read (a
    // folder, a FIFO or a device in its place) gives the defaults and the
    // problem.
    std::optional<FileProblem> LoadOptionsFromFile(const QString& folder);

    // Writes folder + "System.txt" from the given roll mode and player count
    // and the pending colours, under the lock beside the file; on success the
    // pending roll mode and player count become the ones saved. A file that
    // does not load whole (not five valid records) is first kept under a
    // damaged copy's name of its own. A failure leaves the previous file
    // whole and gives the problem. When another copy keeps the file locked
    // past the wait, AskRetry decides whether to wait again.
    std::optional<FileProblem> SaveOptions(const QString& folder, bool rollMode,
                                           std::int16_t playerCount,
                                           const RetryPrompt& AskRetry = {});
};

// The file's bytes for these values.
QByteArray OptionsFileBytes(bool rollMode, std::int16_t playerCount, Color mainColor,
                            Color diceColor, Color textFGColor);

}  // namespace quintok
