#pragma once
// What screen readers are told in words: a player's standing, the colours
// by name, and counts with their nouns.

#include <QString>

#include "game/card.h"
#include "game/color.h"

namespace quintok {

// Where a player stands, as the standing key says it: "Player 1. Open: ONES,
// CHANCE. Upper subtotal 12, 51 short of the bonus. Lower subtotal 30.
// Total 42. 2 turns left."
QString SpokenStanding(int playerIndex, const PlayerCard& card);
// The same for a player whose seat has a name: "Robin. Open: ...".
QString SpokenStanding(const QString& playerName, const PlayerCard& card);

// The nearest of a few common colour names ("dark cyan", "white"), for a
// colour that a screen reader cannot show.
QString ColorName(Color color);
// A colour in words and numbers: "dark cyan, red 0, green 64, blue 64".
QString SpokenColor(Color color);

// A count with its noun in the language shown, in the plural form its
// translation gives for that count: "1 roll left", "2 rolls left", and in
// French "0 tour restant".
QString TurnsLeftText(int count);
QString RollsLeftText(int count);
QString PointsText(int count);

}  // namespace quintok
