#pragma once
// The words for what the rules report: refusals, roll allowances and the
// players' places, each written once here in the language shown.

#include <QString>
#include <span>

#include "game/dice.h"
#include "game/ranking.h"
#include "game/scoring.h"

namespace quintok {

// The message a refused submission shows.
QString RefusalText(Refusal reason);

// The collective roll button's caption: "Roll Unheld Dice (2)".
QString RollDiceCaption(const DiceRoller& roller);
// Die k's roll button caption: "Roll? (2)", or "No Rolls".
QString RollButtonCaption(const DiceRoller& roller, int k);

// One player's place: "1. Player 3 — 245", or with the player's name where
// one is given: "1. Robin — 245".
QString RankingLine(const RankedPlayer& ranked, const QString& name = QString());
// The places of a finished game, one line each, best first; names[p], where
// given and not empty, names player index p.
QString RankingText(std::span<const RankedPlayer> ranking, std::span<const QString> names = {});

}  // namespace quintok
