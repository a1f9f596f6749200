#pragma once
// The players' places once a game is over.

#include <cstdint>
#include <span>
#include <vector>

#include "game/card.h"

namespace quintok {

// One player's standing: the place (1 first), the player index and the total.
struct RankedPlayer {
    int Place = 0;
    int Player = 0;
    std::int32_t Total = 0;

    bool operator==(const RankedPlayer&) const = default;
};

// Every player, highest total first, where totals[p] is the total of player
// index p. Equal totals share a place and the places after them skip as many
// (1, 2, 2, 4); within a shared place the players keep their player order.
std::vector<RankedPlayer> Rank(std::span<const std::int32_t> totals);

// The ranking of a finished game of two or more players, from the totals of
// cards 0 to numberOfPlayers - 1 (a count outside 1..4 is clamped, as a new
// game clamps it). Empty while any of those cards has turns left, and for a
// game of one player.
std::vector<RankedPlayer> FinalRanking(const GameState& game, int numberOfPlayers);

}  // namespace quintok
