#pragma once
// A played game measured against the expert: for every decision the
// expected points the choice made gave away against the best one, and for
// every roll how much it moved the expected final score (luck).
//
// A player's expected final score at any moment is the points on the card
// plus the table's expected points still to come. Decisions can only lower
// it (by what they give away); rolls move it either way (luck). So, for each
// player, exactly:
//     final score = expected score at the start + luck - points given away.

#include <array>
#include <optional>
#include <vector>

#include "game/card.h"
#include "game/expert/expert.h"
#include "game/match.h"

namespace quintok::expert {

// One decision: before a roll (which dice to roll) or the turn's ending.
struct DecisionReview {
    // The roll it chose (0 for the first), or the turn's roll count for the
    // ending.
    int Step = 0;
    // Expected points still to come with the best choice and with the one
    // made. Equal where the log's choice is none the expert lists.
    double Best = 0;
    double Chosen = 0;
    bool Known = true;   // the choice made was found among the legal ones
    Choice BestChoice;   // what the expert would have done
    Choice Made;         // what was done (as the expert lists it)
    double GivenAway() const { return Best - Chosen; }
};

struct TurnReview {
    std::size_t Index = 0;       // into the log's turns
    int Player = 0;
    int Turn = 0;                // the player's own turn number, from 1
    int TotalBefore = 0;         // the card's total as the turn began
    int TotalAfter = 0;          // and as it ended
    double ExpectedBefore = 0;   // expected final score before the first roll
    double ExpectedAfter = 0;    // expected final score once the turn ended
    double GivenAway = 0;        // by the turn's decisions
    double Luck = 0;             // by its rolls, and since the player's last turn
    std::vector<DecisionReview> Decisions;  // one before each roll, then the ending
};

struct PlayerReview {
    bool Played = false;         // the player has a turn in the log
    double ExpectedStart = 0;    // expected final score before the first turn logged
    double GivenAway = 0;
    double Luck = 0;
    int Final = 0;               // the total after the last turn logged
};

struct GameReview {
    std::vector<TurnReview> Turns;  // in the order played
    std::array<PlayerReview, MaxPlayers> Players{};
};

// Measures every turn of the log with the table (whose roll mode is the
// game's). Turns whose card the table was not solved for are left out.
GameReview ReviewGame(const Table& table, const GameLog& log);

// Each player's total before their first turn in the log and after each of
// their turns (an extra five of a kind, which costs no turn, counts as one),
// as the game scored them; needs no table.
std::array<std::vector<int>, MaxPlayers> RunningTotals(const GameLog& log);

// Where the most points were given away in one decision; none when no
// decision gave any away (beyond rounding).
struct Mistake {
    std::size_t Turn = 0;      // index into GameReview::Turns
    std::size_t Decision = 0;  // index into that turn's Decisions
};
std::optional<Mistake> BiggestMistake(const GameReview& review, std::optional<int> player = {});

}  // namespace quintok::expert
