#pragma once
// Cards the tests start from: one as a new game deals it, and one on its
// last turn.

#include "game/card.h"

namespace quintok::test {

inline PlayerCard FreshCard()
{
    PlayerCard card;
    InitializePlayer(card);
    return card;
}

// Only CHANCE left to play, on the last turn: 40 points in the upper cells
// (no bonus) and 30 in the lower ones.
inline PlayerCard LastTurnCard()
{
    PlayerCard card;
    card.TurnsLeft = 1;
    card.Ones = "3"; card.Twos = "6"; card.Threes = "9"; card.Fours = "8";
    card.Fives = "5"; card.Sixes = "9";
    card.SmallStraight = "30"; card.LargeStraight = "0"; card.FullHouse = "0";
    card.ThreeOfAKind = "0"; card.FourOfAKind = "0"; card.Quintok = "0";
    return card;
}

}  // namespace quintok::test
