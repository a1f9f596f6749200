#pragma once
// The dice of one turn as the expert counts them: the order of the dice
// never matters to a score, so dice are multisets.

#include <array>
#include <cstdint>
#include <vector>

#include "game/scoring.h"

namespace quintok::expert::detail {

// Collective mode: every multiset of 0 to 5 faces (a "keep"), 462 in all.
// Keeps are numbered by size, largest first: 0..251 are the 252 outcomes of
// five dice, the last one is the empty keep.
struct KeepSpace {
    static constexpr int Outcomes = 252;
    static constexpr int Count = 462;
    static constexpr int Empty = Count - 1;

    std::array<std::array<std::uint8_t, 6>, Count> Faces{};  // how many of each face 1..6
    std::array<std::uint8_t, Count> Size{};
    // Keep k with one die of face f + 1 more (size below 5 only).
    std::array<std::array<std::int16_t, 6>, Count> Child{};
    // Keep k with one die less, once for each face it holds.
    std::vector<std::int16_t> Parents;
    std::array<std::int32_t, Count + 1> ParentsBegin{};
    // Outcome o's five faces, ascending.
    std::array<DiceValues, Outcomes> Dice{};
    // What outcome o scores in each category (QUINTOK: into an open cell).
    std::array<std::array<std::int16_t, Outcomes>, CategoryCount> Score{};
    std::array<bool, Outcomes> FiveOfAKind{};
    // The chance of outcome o when all five dice are rolled.
    std::array<double, Outcomes> Chance{};

    // The keep holding these face counts.
    int IndexOf(const std::array<std::uint8_t, 6>& faces) const;

    // Keep numbers by face counts written as six base-6 digits.
    std::array<std::int16_t, 6 * 6 * 6 * 6 * 6 * 6> Numbers{};
};

const KeepSpace& Keeps();

// Individual mode: a die is one of 19 states, never rolled (0, three rolls
// left) or a face 1..6 with 2, 1 or 0 rolls left. A position is a multiset
// of five states, 33,649 in all, numbered by the combinatorial number
// system; the same numbering gives the 7,315 multisets of four states.
inline constexpr int DieStates = 19;
inline constexpr int Unrolled = 0;
constexpr int StateOf(int face, int rollsLeft) { return face == 0 ? Unrolled : 1 + (face - 1) * 3 + rollsLeft; }
constexpr int FaceOf(int state) { return state == Unrolled ? 0 : 1 + (state - 1) / 3; }
constexpr int RollsOf(int state) { return state == Unrolled ? 3 : (state - 1) % 3; }

using DieSet = std::array<std::uint8_t, 5>;  // five states, ascending
using RestSet = std::array<std::uint8_t, 4>;  // four states, ascending

inline constexpr int PositionCount = 33649;
inline constexpr int RestCount = 7315;

int RankOf(const DieSet& states);
int RankOf(const RestSet& states);

// The plan of one individual turn's computation: which values depend on
// which, in an order where every value comes after what it depends on.
// A "roll value" A[rest][r] is the mean over the six faces of the position
// rest + (face, r); a position's value is the best of stopping (when all its
// dice are rolled) and rolling any die that has rolls left. A position with
// a die never rolled is worth rolling such a die first: a roll never lowers
// any category's score of the dice, and the roll it uses would have to be
// made before any stop anyway, so making it at once only adds knowledge.
struct IndividualSchedule {
    struct RollOp {
        std::int32_t Slot;                 // where the roll value goes
        std::array<std::int32_t, 6> From;  // position slots, one per face
    };
    struct PositionOp {
        std::int32_t Slot;
        std::int32_t Stop;  // outcome to stop with, or -1 when dice are unrolled
        std::int32_t RollsBegin, RollsEnd;  // into Rolls: roll slots to choose from
    };
    std::vector<RollOp> RollOps;
    std::vector<PositionOp> PositionOps;
    std::vector<std::int32_t> Rolls;
    // Runs of the two op lists, level by level: level l's position ops, then
    // its roll ops.
    std::vector<std::int32_t> PositionLevelEnd, RollLevelEnd;
    std::int32_t PositionSlots = 0, RollSlots = 0;
    std::int32_t RootSlot = 0;  // the position with no die rolled
    // Slot of every position and roll value, -1 when not in this schedule.
    std::vector<std::int32_t> PositionSlot, RollSlot;  // RollSlot: rest * 3 + rolls left after
};

// Only what a turn's value needs: every position of rolled dice, and the
// few with unrolled dice that rolling them first goes through.
const IndividualSchedule& TableSchedule();
// The table schedule with its slots counted afresh at every level, so that
// a turn's computation keeps only two levels at a time: a level's positions
// take the roll values of the level below, its roll values its positions.
// Positions share one set of slots (PositionSlots, the largest level); the
// roll values of even and odd levels take two (RollSlots each). The root is
// slot RootSlot of the last level; PositionSlot and RollSlot are left empty.
const IndividualSchedule& LevelSchedule();

// A schedule with its slots counted afresh at every level, as
// LevelSchedule's are.
IndividualSchedule LevelLocal(IndividualSchedule schedule);

// For advice: the table schedule and the roll values that advice on the
// expert's own way through a turn asks for besides: rolling a die again
// while others were never rolled, from where rolling those first leads
// (every rolled die with two rolls left). A position with a die never
// rolled is still worth rolling such a die, as in the table schedule.
const IndividualSchedule& AdviceSchedule();

// The roll values that the advice schedule leaves out: advice at a
// position with a die never rolled offers rolling any other die, and those
// choices lead to positions that rolling the unrolled dice first never
// reaches. They are worked out only when asked, from the advice schedule's.
struct OffSchedule {
    // For every roll value (rest * 3 + rolls left after): its slot in the
    // advice schedule, or -1 - n for the n-th roll value outside it.
    std::vector<std::int32_t> Slot;
    // The n-th roll value outside: the rank of its position for each face.
    std::vector<std::array<std::int32_t, 6>> From;
    // Every position by rank. With a die never rolled: -1 - the roll value
    // it is worth (rolling that die); otherwise its op in the advice
    // schedule (PositionOps).
    std::vector<std::int32_t> Position;
};
const OffSchedule& TheOffSchedule();

}  // namespace quintok::expert::detail
