#pragma once
// The players' places once a game is over.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/card.h"

namespace quintok {

// One player's place: equal totals share a place and the places after them
// skip as many (1, 2, 2, 4); within a shared place the players keep their
// player order. Player is the player index.
struct RankingPlace {
    int Place = 0;
    int Player = 0;
    std::int32_t Total = 0;

    bool operator==(const RankingPlace&) const = default;
};

// The places of the players whose totals these are (totals[p] of player
// index p), highest total first.
std::vector<RankingPlace> RankingPlaces(std::span<const std::int32_t> totals);

// The places of a finished game of two or more players, from the totals of
// cards 0 to numberOfPlayers - 1 (a count outside 1..4 is clamped). Empty
// while any of those cards has turns left, and for a game of one player.
std::vector<RankingPlace> FinalPlaces(const GameState& game, int numberOfPlayers);

// One line per player, highest total first: "1. Player 3 — 245", where
// totals[p] is the total of player index p. Equal totals share a place and
// the places after them skip as many (1, 2, 2, 4); within a shared place the
// players keep their player order.
std::vector<std::string> RankingLines(std::span<const std::int32_t> totals);

// The ranking of a finished game of two or more players, from the totals of
// cards 0 to numberOfPlayers - 1 (a count outside 1..4 is clamped, as a new
// game clamps it). Empty while any of those cards has turns left, and for a
// game of one player.
std::vector<std::string> FinalRanking(const GameState& game, int numberOfPlayers);

}  // namespace quintok
