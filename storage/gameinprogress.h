#pragma once
// The game in progress and its file "Game in progress.json": the game as it
// stood after its last turn, roll or hold, so that a game cut short (a
// crash, the session's end, Exit) can be continued at the next start.

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/card.h"
#include "game/dice.h"
#include "game/match.h"
#include "storage/problem.h"
#include "storage/seats.h"

namespace quintok {

class FileLock;

inline const QString GameInProgressFileName = QStringLiteral("Game in progress.json");
// Where a file that did not load whole is kept; later ones are kept as
// "Game in progress (damaged 2).json" and on.
inline const QString DamagedGameInProgressFileName =
    QStringLiteral("Game in progress (damaged).json");
// The lock the copy of the game that keeps the file holds for its whole run
// (the file's name followed by ".lock" is the lock each save takes).
inline const QString GameInProgressClaimName = QStringLiteral("Game in progress.playing");

// The dice of a turn in progress: what the roller needs to go on as it was.
// The working values of a collective roll are left out: each roll makes
// them afresh from the dice and the holds.
struct SavedDice {
    DiceValues Dice{};
    std::array<bool, 5> HoldFlags{};
    int RollsLeft = 3;
    std::array<int, 5> DieRollsLeft{3, 3, 3, 3, 3};

    bool operator==(const SavedDice&) const = default;
};

// A game as the file keeps it.
struct SavedGame {
    int NumberOfPlayers = 1;
    // The roll mode the game is played in, which the restored game keeps.
    bool RollCollectively = true;
    // Cards 0 to NumberOfPlayers - 1; while a turn is in progress,
    // CurrentPlayer is its player and CurrentCard its working card. The
    // cards beyond the players are not kept.
    GameState State;
    int NextPlayer = 0;  // whose turn is due
    std::optional<SavedDice> Turn;  // the dice of CurrentPlayer's turn in progress
    // The turns played so far, each with its rolls and hints, and the turn
    // in progress as logged up to now.
    GameLog Log;
    TurnLog TurnSoFar;
    // Who sat at the players' seats: their names and who played them (the
    // seats beyond the players, and the computer's pace, are not kept).
    SeatSetup Seats;

    bool operator==(const SavedGame&) const = default;
};

// The game a match holds, played in the roll mode given; dice are the
// roller's while a turn is in progress (none between turns).
SavedGame SavedGameOf(const Match& match, bool rollCollectively,
                      const DiceRoller* dice = nullptr, const SeatSetup& seats = {});
// The match of a saved game, its turn in progress included.
Match RestoredMatch(const SavedGame& game);
// Puts the saved dice, holds and roll counters into a roller whose turn has
// been started in the game's roll mode.
void ResumeDice(const SavedDice& saved, DiceRoller& roller);

// The file's bytes: UTF-8 JSON, an object with these members:
//   "format": "Quintok game in progress", "version": 1,
//   "players": 1 to 4, "rollCollectively": true or false,
//   "nextPlayer": the index (0 to players - 1) of the player whose turn is due,
//   "cards": one card per player, in player order,
//   "turn": only while a turn is in progress, {"player": its index, "card":
//     its working card, "dice": five faces 0 to 6 (0 not rolled), "holds":
//     five booleans, "rollsLeft": 0 to 3, "dieRollsLeft": five of 0 to 3,
//     "rolls" and "hints": its rolls and hints so far},
//   "log": the turns played, in order, each {"player", "before": the card
//     as the turn began, "rolls": [{"rolled": five booleans, "after": five
//     faces}], "hints": a count, "scored": a category's name or null,
//     "dice": as submitted, "bonusRoll", "points": the scored cell after it}.
// A card is {"turnsLeft": 0 to 13, "cells": {"ONES": "", ... "CHANCE": ""}},
// a cell as the card holds it: "" while open, otherwise plain digits.
//   "seats": one per player, in player order, {"name": the seat's name ("" when
//     it is called by its number), "player": "person", "expert" or "casual"};
//     a file without it was played by persons whose seats had no names.
QByteArray GameFileBytes(const SavedGame& game);
// The game a file's bytes hold; none unless they load whole: every member
// present and in range, the turn's dice and counters such as a turn can
// reach, a version this program writes.
std::optional<SavedGame> ParseGameFile(const QByteArray& bytes);

// The folder for the file: the game's own folder, unless another account
// may write there (a folder that several accounts share), in which case the
// account's own data folder (playerFolder) keeps it, so that no account
// continues or overwrites another's game. Without a data folder of its own
// the game's folder is used, and the file's owner guards it.
QString GameInProgressFolder(const QString& gameFolder);
QString GameInProgressFolder(const QString& gameFolder, const QString& playerFolder);

// The file of one copy of the game. Only one running copy of an account
// keeps it: the first to open it holds a lock for its whole run. A second
// copy started meanwhile neither offers the game the first is playing nor
// writes the file: that game is the one the player left unfinished, and a
// second game written over it would lose it without a word. The second
// copy's game is not kept, and the player is told so once. A file another
// account owns is neither offered, written nor removed.
class GameInProgressFile {
public:
    explicit GameInProgressFile(QString folder);
    ~GameInProgressFile();
    GameInProgressFile(const GameInProgressFile&) = delete;
    GameInProgressFile& operator=(const GameInProgressFile&) = delete;

    QString Path() const;

    // Takes the lock for the run and reads the file: the unfinished game it
    // holds, when it holds one. A file that does not load whole is kept
    // aside under a damaged copy's name and removed, and a problem tells
    // where it is kept; a finished game is removed without a word. Called
    // once, at the start.
    std::optional<SavedGame> Open();
    // True when this copy writes the file: it holds the lock, or no lock
    // file can be made in the folder and each write says whether it works.
    bool Keeping() const { return keeping_; }

    // Replaces the file with the game; removes it instead when the game is
    // over or no die of it has been rolled yet.
    void Save(const SavedGame& game);
    // Removes the file: the game is over, or the player left it.
    void Remove();

    // The problems met since the last call. Only the first problem of a
    // run is given: one message tells the player that the game is not
    // kept, however often the saves after it fail.
    std::vector<FileProblem> TakeProblems();

private:
    void Report(FileProblem problem);
    // True when the file at Path() is this account's, or absent.
    bool OursOrAbsent();

    QString folder_;
    std::unique_ptr<FileLock> claim_;
    bool keeping_ = false;
    bool told_ = false;
    std::vector<FileProblem> problems_;
};

}  // namespace quintok
