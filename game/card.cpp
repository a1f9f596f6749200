/*
 * Reads card cells as numbers, totals a card with its upper bonus, clamps totals for the top-ten
 * table and runs the turn cycle. A turn works on a copy: BeginTurn copies card p into CurrentCard,
 * ConsumeTurn charges that copy, and EndTurn writes it back over card p, so the three are called
 * in that order with the same p. NextPlayerWithTurns then picks who plays next from the stored
 * cards.
 */
#include "game/card.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace quintok {

std::int32_t CellValue(const std::string& cell) {
    // Read the leading digits; a cell never holds more than five of them,
    // but saturate anyway rather than overflow on a malformed text.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (char c : cell) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // Once value reaches the limit it stays there, and limit * 10 + 9 still fits in 64 bits;
        // "12ab" reads 12.
        value = std::min(limit, value * 10 + (c - '0'));
    }
    return static_cast<std::int32_t>(value);
}

void InitializePlayer(PlayerCard& card) {
    card = PlayerCard{};
    card.TurnsLeft = TurnsPerGame;
}

namespace {

constexpr std::int32_t bonusThreshold = 63;
constexpr std::int32_t bonus = UpperBonus;

std::int32_t UpperSum(const PlayerCard& card) {
    return CellValue(card.Ones) + CellValue(card.Twos) + CellValue(card.Threes) +
           CellValue(card.Fours) + CellValue(card.Fives) + CellValue(card.Sixes);
}

}  // namespace

CardTotals CalculateTotals(const PlayerCard& card) {
    std::int32_t upper = UpperSum(card);
    // An upper sum of 63 gives 98, while 62 stays 62.
    if (upper >= bonusThreshold) upper += bonus;

    const std::int32_t lower = CellValue(card.SmallStraight) + CellValue(card.LargeStraight) +
                               CellValue(card.FullHouse) + CellValue(card.ThreeOfAKind) +
                               CellValue(card.FourOfAKind) + CellValue(card.Quintok) +
                               CellValue(card.Chance);

    return CardTotals{upper, lower, upper + lower};
}

std::int32_t UpperBonusShortfall(const PlayerCard& card) {
    // An upper sum of 50 lacks 13; 70 gives 0, not -7.
    return std::max<std::int32_t>(0, bonusThreshold - UpperSum(card));
}

std::int16_t HighScoreTotal(std::int32_t total) {
    constexpr std::int32_t low = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int16_t>::max();
    // A total of 40000 is handed on as 32767.
    return static_cast<std::int16_t>(std::clamp(total, low, high));
}

std::int16_t HighScoreTotal(const CardTotals& totals) { return HighScoreTotal(totals.TotalScore); }

namespace {

bool IsPlayerIndex(int p) { return p >= 0 && p < MaxPlayers; }

}  // namespace

void GameState::InitializeGame(int numberOfPlayers,
                               const std::function<void(int)>& onPlayerReset) {
    // A count of 0 resets only card 0; cards at or beyond the count keep whatever they held.
    const int count = std::clamp(numberOfPlayers, 1, MaxPlayers);
    for (int p = 0; p < count; ++p) {
        InitializePlayer(Players[static_cast<std::size_t>(p)]);
        if (onPlayerReset) onPlayerReset(p);
    }
}

bool GameState::BeginTurn(int p) {
    if (!IsPlayerIndex(p)) return false;
    const PlayerCard& card = Players[static_cast<std::size_t>(p)];
    if (card.TurnsLeft <= 0) return false;
    // Scoring during the turn changes only this copy until EndTurn stores it.
    CurrentCard = card;
    CurrentPlayer = static_cast<std::int16_t>(p);
    return true;
}

void GameState::ConsumeTurn(bool bonusRoll) {
    if (!bonusRoll) CurrentCard.TurnsLeft = static_cast<std::int16_t>(CurrentCard.TurnsLeft - 1);
}

bool GameState::EndTurn(int p) {
    if (!IsPlayerIndex(p)) return false;
    PlayerCard& card = Players[static_cast<std::size_t>(p)];
    // The whole card is replaced, so p must be the player whose turn began.
    card = CurrentCard;
    return card.TurnsLeft == 0;
}

std::optional<int> GameState::NextPlayerWithTurns(int p, int numberOfPlayers) const {
    const int count = std::clamp(numberOfPlayers, 1, MaxPlayers);
    for (int step = 1; step <= count; ++step) {
        // The second modulo keeps a negative p in range: p = -1 with 4 players tries 0 first; p =
        // 3 tries 0, 1, 2, then 3.
        const int next = ((p + step) % count + count) % count;
        if (Players[static_cast<std::size_t>(next)].TurnsLeft > 0) return next;
    }
    return std::nullopt;
}

}  // namespace quintok
