#pragma once
// A card as a new game deals it: 13 turns left, every category open.

#include "game/card.h"

namespace quintok::test {

inline PlayerCard FreshCard()
{
    PlayerCard card;
    InitializePlayer(card);
    return card;
}

}  // namespace quintok::test
