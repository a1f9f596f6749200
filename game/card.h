#pragma once
// Score cards, totals and the turn cycle.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quintok {

// One player's score card. A cell holds the empty text while its category is
// open, otherwise the score as plain decimal digits.
struct PlayerCard {
    std::int16_t TurnsLeft = 0;
    std::string Ones;
    std::string Twos;
    std::string Threes;
    std::string Fours;
    std::string Fives;
    std::string Sixes;
    std::string ThreeOfAKind;
    std::string FourOfAKind;
    std::string FullHouse;
    std::string SmallStraight;
    std::string LargeStraight;
    std::string Quintok;
    std::string Chance;

    bool operator==(const PlayerCard&) const = default;
};

// The three numbers the score table shows under a column.
struct CardTotals {
    std::int32_t UpperSubtotal = 0;  // bonus of 35 included when the upper sum is 63 or more
    std::int32_t LowerSubtotal = 0;
    std::int32_t TotalScore = 0;

    bool operator==(const CardTotals&) const = default;
};

inline constexpr std::int16_t TurnsPerGame = 13;
inline constexpr int MaxPlayers = 4;
// Added to the upper subtotal once the six upper cells reach 63.
inline constexpr std::int32_t UpperBonus = 35;

// The number a cell's text begins with; the empty text (or one that begins
// with no digit) counts 0.
std::int32_t CellValue(const std::string& cell);

// Resets a card: 13 turns left, every cell open.
void InitializePlayer(PlayerCard& card);

CardTotals CalculateTotals(const PlayerCard& card);

// The points the six upper cells still lack for the upper bonus; 0 once
// the bonus is won.
std::int32_t UpperBonusShortfall(const PlayerCard& card);

// The total as the top-ten table takes it: a 16-bit number, so a total above
// 32,767 is handed on as 32,767.
std::int16_t HighScoreTotal(std::int32_t total);
std::int16_t HighScoreTotal(const CardTotals& totals);

// The game state of the whole run: the four cards and the turn in progress.
struct GameState {
    std::array<PlayerCard, MaxPlayers> Players{};
    PlayerCard CurrentCard{};
    std::int16_t CurrentPlayer = 0;

    bool operator==(const GameState&) const = default;

    // Starts a new game: resets cards 0 to numberOfPlayers - 1 in ascending
    // order and announces each reset index to onPlayerReset (the score table
    // shows and refreshes that column). A count outside 1..4 is clamped.
    void InitializeGame(int numberOfPlayers,
                        const std::function<void(int)>& onPlayerReset = {});

    // False (and nothing else happens) when player p has no turns left or p
    // is no player index; otherwise copies card p into CurrentCard.
    bool BeginTurn(int p);

    // Charges the turn in progress as the dice roller closes: one turn less,
    // unless the turn ended with a bonus roll.
    void ConsumeTurn(bool bonusRoll);

    // Copies the turn back into card p; true when that card is now finished.
    // A p that is no player index changes nothing and gives false.
    bool EndTurn(int p);

    // Whose turn comes after player p's: the next of players 0 to
    // numberOfPlayers - 1 in column order, wrapping round to p itself last,
    // whose card still has turns left. None when every card is finished.
    std::optional<int> NextPlayerWithTurns(int p, int numberOfPlayers) const;
};

}  // namespace quintok
