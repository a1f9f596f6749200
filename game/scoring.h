#pragma once
// The thirteen categories and how five dice score in them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/card.h"

namespace quintok {

// Five dice; element i holds die i + 1. 0 means the die has not been rolled.
using DiceValues = std::array<std::int16_t, 5>;

// The categories in table order: the order of the roller's list and of matching.
enum class Category {
    Ones, Twos, Threes, Fours, Fives, Sixes,
    SmallStraight, LargeStraight, FullHouse, ThreeOfAKind, FourOfAKind,
    Quintok, Chance,
};

inline constexpr int CategoryCount = 13;

inline constexpr std::array<std::string_view, CategoryCount> CategoryNames = {
    "ONES", "TWOS", "THREES", "FOURS", "FIVES", "SIXES",
    "SMALL STRAIGHT", "LARGE STRAIGHT", "FULL HOUSE", "3 OF A KIND", "4 OF A KIND",
    "QUINTOK", "CHANCE",
};

inline constexpr std::string_view InvalidCategoryMessage = "Please select a valid category.";
inline constexpr std::string_view ZeroQuintokMessage =
    "You have already had one Quintok, thus you cannot take a zero for a quintok.  "
    "Please select another category.";

std::string& CellOf(PlayerCard& card, Category category);
const std::string& CellOf(const PlayerCard& card, Category category);

enum class SubmitOutcome { Accepted, AcceptedBonusRoll, Refused };

struct SubmitResult {
    SubmitOutcome Outcome = SubmitOutcome::Refused;
    std::string Message;  // set only when Outcome is Refused
    // The category the dice went to; none when Outcome is Refused.
    std::optional<Category> Scored;

    // An extra five of a kind was added: the turn is not charged.
    bool BonusRoll() const { return Outcome == SubmitOutcome::AcceptedBonusRoll; }
};

// How one turn ended, as the dice roller hands it to the score table: the
// category scored (none when the roller was closed without a submission) and
// whether the turn ended with a bonus roll, which costs no turn.
struct TurnResult {
    std::optional<Category> Scored;
    bool BonusRoll = false;

    bool operator==(const TurnResult&) const = default;
};

// Where each die of a sort came from: element i is the index that the value
// now at index i stood at before the sort.
using DiceOrder = std::array<std::size_t, 5>;

// Sorts the dice into ascending order, in place, and tells where each value
// came from, so that whatever else belongs to a die can follow it.
DiceOrder SortDice(DiceValues& dice);

// What sorted dice score in a category whose cell is open, exactly as a
// submission writes it: QUINTOK gives 50 for five of a kind and 0 otherwise.
// A die that has not been rolled (0) shows no face: it never makes up a
// kind, a full house or a five of a kind, and a large straight needs every
// die rolled.
int ScoreOf(Category category, const DiceValues& sorted);

// Five rolled dice of one face: what QUINTOK scores, and what adds 100 to a
// QUINTOK cell that already holds points.
bool IsFiveOfAKind(const DiceValues& sorted);

// The names the roller's list offers for this card, in table order.
std::vector<std::string> ListOpenCategories(const PlayerCard& card);

// Sorts the dice, then scores them into the category named by text (exact
// match) when that category is offered on the card. The result names the
// category scored.
SubmitResult SubmitToCategory(std::string_view text, DiceValues& dice, PlayerCard& card);

}  // namespace quintok
