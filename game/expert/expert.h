#pragma once
// An expert that plays one score card for the highest expected final score,
// exactly, under the rules as the game scores them, in either roll mode.
//
// The values between turns are computed once into a Table (Solve); a
// TurnPlan then solves one turn from one card position against that table,
// and answers every decision of the turn (Advise).

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/card.h"
#include "game/scoring.h"

namespace quintok::expert {

enum class RollMode : std::uint8_t { Collective, Individual };

// Raised whenever a rule the values depend on changes, so that a table kept
// by an earlier version is never taken for a current one.
inline constexpr int RulesVersion = 1;

// The QUINTOK cell: open, scratched with a 0, or holding points (then a
// further five of a kind adds 100 and costs no turn).
enum class QuintokCell : std::uint8_t { Open, Scratched, Scored };

// What of a card between two turns matters to the rest of its game.
struct CardPosition {
    // Bit (int)Category for every open category other than QUINTOK; the
    // QUINTOK bit is ignored.
    std::uint16_t Open = 0;
    QuintokCell Quintok = QuintokCell::Open;
    int TurnsLeft = 0;
    // The sum of the upper cells; anything from 63 up counts as 63.
    int UpperSum = 0;

    bool operator==(const CardPosition&) const = default;
};

inline constexpr std::uint16_t AllCategories = 0x1FFF & ~(1u << static_cast<int>(Category::Quintok));

// A fresh card: every category open, thirteen turns.
CardPosition StartPosition();

// The position of a card as the game holds it.
CardPosition PositionOf(const PlayerCard& card);

// Why a position can never arise in a game.
enum class PositionProblem {
    TurnsOutOfRange,      // negative, or more turns than categories offered (QUINTOK counts while it holds points)
    UpperSumOutOfRange,   // below 0
    UpperSumUnreachable,  // no scores of the filled upper cells add up to it
};
std::optional<PositionProblem> CheckPosition(const CardPosition& position);

// The expected points still to come from every position between turns.
class Table {
public:
    Table() = default;

    RollMode Mode() const { return mode_; }

    // Expected points still to come from a position that CheckPosition
    // accepts; NaN for a position the table was not solved for.
    double Value(const CardPosition& position) const;

    // The values in their fixed order, for keeping the table in a file.
    const std::vector<double>& Values() const { return values_; }
    // A table from values in that order; none when the count is wrong.
    static std::optional<Table> FromValues(RollMode mode, std::vector<double> values);
    static std::size_t ValueCount();

private:
    RollMode mode_ = RollMode::Collective;
    std::vector<double> values_;
    friend class Solver;
};

// Called with the share of the work done, from 0 to 1, on the thread that
// called Solve.
using Progress = std::function<void(double done)>;

struct SolveOptions {
    int Threads = 0;  // 0: one per processor
    Progress OnProgress;
    // Solve only what play from this position can reach; the whole table
    // when none.
    std::optional<CardPosition> Root;
    // Set (from any thread) to stop the work soon: Solve then returns an
    // incomplete table at once, without reporting the end, for the caller to
    // throw away.
    const std::atomic<bool>* Cancel = nullptr;
};

Table Solve(RollMode mode, const SolveOptions& options = {});

// A moment within a turn.
struct TurnPosition {
    CardPosition Card;
    DiceValues Dice{};  // as the roller shows them; 0 for a die not rolled yet
    int RollsLeft = 3;  // collective mode
    std::array<int, 5> DieRollsLeft{3, 3, 3, 3, 3};  // individual mode
};

// Why a turn position cannot arise.
enum class TurnProblem {
    DieOutOfRange,        // a value outside 0..6, or rolls left outside 0..3
    RolledDieWithoutRoll, // a die of 0 with rolls used, or a rolled die with 3 left
    PartlyRolled,         // collective: some dice 0 and some not, or 0s with rolls used
};
std::optional<TurnProblem> CheckTurn(RollMode mode, const TurnPosition& position);

enum class Action { Hold, Roll, Score, Bonus, Close };

struct Choice {
    Action What = Action::Close;
    std::vector<int> Held;  // Hold: the values kept, ascending; the rest are rolled
    int Die = 0;            // Roll: the die rolled, 1 to 5
    Category Scored = Category::Chance;  // Score and Bonus
    int Points = 0;                      // Score and Bonus
    double Value = 0;  // expected points still to come after choosing this
};

struct Advice {
    double Value = 0;  // expected points still to come before the decision
    std::vector<Choice> Choices;  // every legal choice, best first
};

// One turn from one card position, solved against a table.
class TurnPlan {
public:
    TurnPlan(const Table& table, const CardPosition& card);
    ~TurnPlan();
    TurnPlan(TurnPlan&&) noexcept;
    TurnPlan& operator=(TurnPlan&&) noexcept;

    // The expected points still to come when the turn begins.
    double Value() const;
    // Every legal choice at a moment of this turn (CheckTurn accepts it and
    // its card is this plan's), with its value.
    Advice Advise(const TurnPosition& position) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace quintok::expert
