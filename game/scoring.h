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

std::string& CellOf(PlayerCard& card, Category category);
const std::string& CellOf(const PlayerCard& card, Category category);

// The category whose exact name (same characters, same case, nothing
// trimmed) is text; none when text names no category.
std::optional<Category> CategoryNamed(std::string_view text);

// A category is open while its cell is empty: nothing has been scored in it.
bool IsOpen(const PlayerCard& card, Category category);

// A category is offered for a submission while it is open. QUINTOK stays
// offered once it holds points, for the extra five of a kind, but not after
// a zero.
bool IsOffered(const PlayerCard& card, Category category);

// The categories offered on this card, in table order.
std::vector<Category> OfferedCategories(const PlayerCard& card);

enum class SubmitOutcome { Accepted, AcceptedBonusRoll, Refused };

// Why a submission was refused.
enum class Refusal {
    None,         // not refused
    NotOffered,   // no category named, or one not offered on the card
    ZeroQuintok,  // a zero for QUINTOK, whose cell already holds points
};

struct SubmitResult {
    SubmitOutcome Outcome = SubmitOutcome::Refused;
    Refusal Reason = Refusal::None;  // set only when Outcome is Refused
    // The category the submission concerns: the one the dice went to, or the
    // one refused; none when no category was named.
    std::optional<Category> Concerned;

    bool Accepted() const { return Outcome != SubmitOutcome::Refused; }
    // The category the dice went to; none when refused.
    std::optional<Category> Scored() const {
        return Accepted() ? Concerned : std::nullopt;
    }
    // An extra five of a kind was added: the turn is not charged.
    bool BonusRoll() const { return Outcome == SubmitOutcome::AcceptedBonusRoll; }
};

// Where each die of a sort came from: element i is the index that the value
// now at index i stood at before the sort.
using DiceOrder = std::array<std::size_t, 5>;

// Sorts the dice into ascending order, in place, and tells where each value
// came from, so that whatever else belongs to a die can follow it.
DiceOrder SortDice(DiceValues& dice);

// The names of the offered categories, in table order.
std::vector<std::string> ListOpenCategories(const PlayerCard& card);

// What the dice would score in the category's open cell, by the same rules
// a submission applies, in any order (QUINTOK: 50 for a five of a kind).
// Dice not rolled (0) show no face.
std::int32_t ScoreOf(Category category, const DiceValues& dice);

// Five rolled dice of one face, in any order: what QUINTOK scores 50 for,
// and what adds 100 to a QUINTOK cell that already holds points.
bool IsFiveOfAKind(const DiceValues& dice);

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

// Sorts the dice, then scores them into the category when it is offered on
// the card, writing its one cell. None, or a category not offered, is
// refused and changes no cell.
SubmitResult SubmitToCategory(std::optional<Category> category, DiceValues& dice,
                              PlayerCard& card);

// The same for the category whose exact name is text.
SubmitResult SubmitToCategory(std::string_view text, DiceValues& dice, PlayerCard& card);

}  // namespace quintok
