#pragma once
// Games set up for the window tests: a card changed between turns, as a game
// read back would hold it, and a turn begun on a chosen card.

#include <algorithm>

#include "game/match.h"

namespace quintok::test {

// Gives player p the card, between two turns; the game has at least p + 1
// players.
inline void SetCard(Match& match, int p, const PlayerCard& card)
{
    GameState state = match.State();
    state.Players.at(p) = card;
    match = Match(std::max(match.NumberOfPlayers(), p + 1), state);
}

// Changes player p's card between two turns.
template <class Change>
void ChangeCard(Match& match, int p, Change change)
{
    PlayerCard card = match.Card(p);
    change(card);
    SetCard(match, p, card);
}

// Gives player p the card and begins that player's turn, as a roll button
// does before the dice roller opens. False when the turn cannot begin (a
// card with no turns left).
inline bool BeginTurnOn(Match& match, int p, const PlayerCard& card)
{
    SetCard(match, p, card);
    return match.BeginTurn(p);
}

}  // namespace quintok::test
