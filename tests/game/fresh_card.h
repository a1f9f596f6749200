#pragma once

#include "game/card.h"

namespace quintok {

// A player's card as a new game starts it.
inline PlayerCard FreshCard() {
    PlayerCard card;
    InitializePlayer(card);
    return card;
}

}  // namespace quintok
