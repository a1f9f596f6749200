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

// Why a submission was refused.
enum class Refusal {
    None,           // it was accepted
    NoSuchName,     // the text names no category
    AlreadyScored,  // the category named is scored already
    ZeroQuintok,    // a zero for QUINTOK after a five of a kind
};

struct SubmitResult {
    SubmitOutcome Outcome = SubmitOutcome::Refused;
    std::string Message;  // set only when Outcome is Refused
    Refusal Reason = Refusal::None;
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
    // False when the roller closed before any die was rolled: the turn had
    // not begun, and it costs nothing.
    bool DiceRolled = true;

    bool operator==(const TurnResult&) const = default;
};

// Where each die of a sort came from: element i is the index that the value
// now at index i stood at before the sort.
using DiceOrder = std::array<std::size_t, 5>;

// Sorts the dice into ascending order, in place, and tells where each value
// came from, so that whatever else belongs to a die can follow it.
DiceOrder SortDice(DiceValues& dice);

// The names the roller's list offers for this card, in table order.
std::vector<std::string> ListOpenCategories(const PlayerCard& card);

// What the dice would score in the category's open cell, by the same rules
// a submission applies, in any order (QUINTOK: 50 for a five of a kind).
// Dice not rolled (0) show no face.
std::int32_t ScoreOf(Category category, const DiceValues& dice);

struct CategoryScore {
    Category Which = Category::Ones;
    // What a submission would add to the card: for a QUINTOK that holds
    // points already, the extra five of a kind's 100 (nothing once the cell
    // is at its limit).
    std::int32_t Score = 0;

    bool operator==(const CategoryScore&) const = default;
};

// The categories the card still offers with what the dice would score in
// each, best first; equal scores keep table order.
std::vector<CategoryScore> OpenScores(const DiceValues& dice, const PlayerCard& card);

// The category whose name is text exactly, offered or not.
std::optional<Category> CategoryNamed(std::string_view text);

// Sorts the dice, then scores them into the category named by text (exact
// match) when that category is offered on the card. The result names the
// category scored.
SubmitResult SubmitToCategory(std::string_view text, DiceValues& dice, PlayerCard& card);

}  // namespace quintok
