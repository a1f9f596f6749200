#pragma once
// A whole game: the players' cards, the turn in progress, whose turn comes
// next, the end of each card and of the game. Whoever plays a turn (the dice
// roller for a person, a computer player, a saved game read back) hands the
// turn over as one TurnResult and is told what it did.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/card.h"
#include "game/ranking.h"
#include "game/scoring.h"

namespace quintok {

// How a turn ended: the category the dice went to (none when the turn ended
// with nothing scored, as when the dice roller is closed), the dice as they
// were submitted, and whether the submission added an extra five of a kind,
// which costs no turn. Played again on the card as it stood, it is the same
// turn.
struct TurnResult {
    std::optional<Category> Scored;
    DiceValues Dice{};
    bool BonusRoll = false;
    // False when the roller closed before any die was rolled: the turn had
    // not begun, and it costs nothing; whose turn it is stays as it was.
    bool DiceRolled = true;

    bool operator==(const TurnResult&) const = default;
};

// What the end of a turn did.
struct TurnReport {
    // False when nothing changed: no turn was in progress, or the result does
    // not fit the card (a category not offered or refused, a bonus roll the
    // dice do not give, a die outside 0..6). The turn then stays in progress.
    bool Played = false;
    int Player = 0;
    std::optional<Category> Scored;
    std::int32_t Points = 0;  // the value of the scored cell after the turn
    bool BonusRoll = false;
    bool UpperBonusWon = false;  // this turn brought the upper sum to the bonus
    CardTotals Totals;          // of the player's card after the turn
    std::int16_t TurnsLeft = 0;
    bool CardFinished = false;  // that was the card's last turn
    bool GameOver = false;      // every active card is finished
    // Whose turn comes next: the next player in column order with turns
    // left, wrapping round to this player last; none once the game is over.
    std::optional<int> Next;

    bool operator==(const TurnReport&) const = default;
};

// One roll within a turn: the dice it rolled and the dice as they then lay.
// The dice not rolled are the ones the player held (collective rolls) or
// left standing (a die rolled on its own).
struct RollStep {
    std::array<bool, 5> Rolled{};
    DiceValues After{};
    bool operator==(const RollStep&) const = default;
};

// One turn as it was played: every roll in order, the hints asked for during
// it, and how it ended. A turn closed before its first roll is not a turn
// and is not kept.
struct TurnLog {
    int Player = 0;
    PlayerCard Before;  // the player's card as the turn began
    std::vector<RollStep> Rolls;
    int Hints = 0;
    TurnResult Result;
    std::int32_t Points = 0;  // the value of the scored cell after the turn
    bool operator==(const TurnLog&) const = default;
};

// The turns of a game in the order they were played.
struct GameLog {
    std::vector<TurnLog> Turns;
    bool operator==(const GameLog&) const = default;
};

class Match {
public:
    Match() = default;
    // A game read back as it stood between two turns; the count is clamped to 1..4.
    Match(int numberOfPlayers, const GameState& state);
    // A game read back as it was left: nextPlayer's turn is due and, when
    // turnInProgress, the turn of state.CurrentPlayer on state.CurrentCard
    // is under way, to be ended by EndTurn. A next player or a turn that
    // does not fit the cards (no such player, a finished card) is taken as
    // the constructor above takes the game.
    Match(int numberOfPlayers, const GameState& state, int nextPlayer, bool turnInProgress);

    int NumberOfPlayers() const { return numberOfPlayers_; }
    // The four cards, the turn's working copy and its player.
    const GameState& State() const { return game_; }
    const PlayerCard& Card(int p) const;
    const PlayerCard& CurrentCard() const { return game_.CurrentCard; }
    int CurrentPlayer() const { return game_.CurrentPlayer; }
    bool TurnInProgress() const { return inTurn_; }
    // The player whose turn is due: 0 in a new game, then the Next of the
    // last turn played, or that turn's player once the game is over.
    int NextPlayer() const { return next_; }
    bool IsOver() const;
    // The places of a finished game of two or more players; empty otherwise.
    std::vector<RankedPlayer> FinalRanking() const;

    // Starts a new game of numberOfPlayers (clamped to 1..4): resets cards 0
    // to numberOfPlayers - 1 in ascending order, announcing each index to
    // onPlayerReset, and drops any turn in progress, which then counts for
    // nothing.
    void NewGame(int numberOfPlayers, const std::function<void(int)>& onPlayerReset = {});

    // Starts player p's turn on a copy of the card. False, and nothing
    // happens, when p is no player of this game, the card is finished or a
    // turn is already in progress.
    bool BeginTurn(int p);

    // Ends the turn in progress with its result: scores the dice into the
    // category, charges the turn unless it ended with a bonus roll or before
    // any die was rolled, and puts the card back.
    TurnReport EndTurn(const TurnResult& turn);

    // A whole turn of player p: BeginTurn, then EndTurn.
    TurnReport PlayTurn(int p, const TurnResult& turn);

    // Notes a roll of the turn in progress for the game's log; ignored
    // outside a turn.
    void NoteRoll(const std::array<bool, 5>& rolled, const DiceValues& after);
    // Notes that the player of the turn in progress asked for a hint.
    void NoteHint();
    // The turn in progress as logged so far (empty outside a turn).
    const TurnLog& CurrentTurnLog() const { return turnLog_; }
    // The turns played since NewGame (or since the game was read back,
    // which starts an empty log unless one is given with SetLog).
    const GameLog& Log() const { return log_; }
    void SetLog(GameLog log, TurnLog inProgress = {});
    // The hints player p has asked for in this game, this turn's included.
    int HintsAsked(int p) const;

private:
    GameState game_;
    int numberOfPlayers_ = 1;
    bool inTurn_ = false;
    int next_ = 0;
    GameLog log_;
    TurnLog turnLog_;
    std::array<int, MaxPlayers> pendingHints_{};
};

}  // namespace quintok
