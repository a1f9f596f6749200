/*
 * Builds the lookup tables the expert's turn computation runs on, each as a function-local static
 * on its first call. Keeps enumerates every multiset of up to five faces with its children,
 * parents, scores and chance. RankOf numbers multisets of die states by the combinatorial number
 * system. BuildSchedule walks the individual-mode positions reachable from the all-unrolled root
 * and lays them out level by level, by total rolls left, so each value comes after everything it
 * reads. LevelLocal renumbers slots within each level, and BuildOffSchedule indexes the roll
 * values the advice schedule leaves out.
 */
#include "game/expert/dicespace.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace quintok::expert::detail {

namespace {

// Reads the six counts as base-6 digits with faces[0] lowest: {1,0,0,0,0,0} gives 1 and
// {0,1,0,0,0,0} gives 6. Counts run 0..5, so codes stay below 6^6, the size of Numbers.
int Code(const std::array<std::uint8_t, 6>& faces) {
    int code = 0;
    for (int f = 5; f >= 0; --f) code = code * 6 + faces[static_cast<std::size_t>(f)];
    return code;
}

KeepSpace BuildKeeps() {
    std::vector<std::array<std::uint8_t, 6>> all;
    std::array<std::uint8_t, 6> faces{};
    // Chooses a count for each face in turn from what is left of five, so every count vector
    // summing to at most 5 is pushed once, 462 in all. Resetting faces[face] afterwards leaves it
    // 0 for the next branch.
    const std::function<void(int, int)> enumerate = [&](int face, int left) {
        if (face == 6) {
            all.push_back(faces);
            return;
        }
        for (int n = 0; n <= left; ++n) {
            faces[static_cast<std::size_t>(face)] = static_cast<std::uint8_t>(n);
            enumerate(face + 1, left - n);
        }
        faces[static_cast<std::size_t>(face)] = 0;
    };
    enumerate(0, 5);
    const auto size = [](const std::array<std::uint8_t, 6>& k) {
        int n = 0;
        for (auto c : k) n += c;
        return n;
    };
    // Largest first; within a size, in the order the enumeration gave.
    std::stable_sort(all.begin(), all.end(),
                     [&](const auto& a, const auto& b) { return size(a) > size(b); });

    KeepSpace keeps;
    // Codes of count vectors that are no keep, with a sum above 5, keep -1.
    keeps.Numbers.fill(-1);
    for (std::size_t k = 0; k < all.size(); ++k) {
        keeps.Faces[k] = all[k];
        keeps.Size[k] = static_cast<std::uint8_t>(size(all[k]));
        keeps.Numbers[static_cast<std::size_t>(Code(all[k]))] = static_cast<std::int16_t>(k);
    }
    for (std::size_t k = 0; k < all.size(); ++k) {
        keeps.ParentsBegin[k] = static_cast<std::int32_t>(keeps.Parents.size());
        for (std::size_t f = 0; f < 6; ++f) {
            auto more = all[k];
            ++more[f];
            // A keep of five dice has no child, so IndexOf is only asked about keeps of up to five
            // dice.
            keeps.Child[k][f] = keeps.Size[k] < 5 ? static_cast<std::int16_t>(keeps.IndexOf(more)) : -1;
            if (all[k][f] > 0) {
                auto less = all[k];
                --less[f];
                keeps.Parents.push_back(static_cast<std::int16_t>(keeps.IndexOf(less)));
            }
        }
    }
    // Keep k's parents lie in Parents from ParentsBegin[k] up to ParentsBegin[k + 1]; this extra
    // entry closes the last keep's range.
    keeps.ParentsBegin[all.size()] = static_cast<std::int32_t>(keeps.Parents.size());
    // After the size sort, the first 252 keeps are exactly the five-dice outcomes.
    for (std::size_t o = 0; o < KeepSpace::Outcomes; ++o) {
        DiceValues dice{};
        std::size_t i = 0;
        for (std::size_t f = 0; f < 6; ++f)
            for (int n = 0; n < all[o][f]; ++n) dice[i++] = static_cast<std::int16_t>(f + 1);
        keeps.Dice[o] = dice;
        for (std::size_t c = 0; c < CategoryCount; ++c)
            keeps.Score[c][o] = static_cast<std::int16_t>(ScoreOf(static_cast<Category>(c), dice));
        keeps.FiveOfAKind[o] = IsFiveOfAKind(dice);
        // 5! / (n1! ... n6!) orders of the five dice, each 1 / 6^5.
        double orders = 120;
        for (std::size_t f = 0; f < 6; ++f)
            for (int n = 2; n <= all[o][f]; ++n) orders /= n;
        // Counts {2,1,1,1,0,0} give 120 / 2 = 60 orders and a chance of 60 / 7776; five of a kind
        // gives 120 / 120 = 1 order and a chance of 1 / 7776.
        keeps.Chance[o] = orders / 7776.0;
    }
    return keeps;
}

// Binomial coefficients C(n, k) for n up to 23.
struct Binomials {
    std::array<std::array<int, 6>, 24> C{};
    Binomials() {
        for (std::size_t n = 0; n < C.size(); ++n) {
            C[n][0] = 1;
            // Pascal's rule fills each row, and row 0 is 1 followed by zeros. Ranks only need k up
            // to 5 and n up to 22, since states reach at most 18 and i at most 4.
            for (std::size_t k = 1; k < 6; ++k) C[n][k] = n == 0 ? 0 : C[n - 1][k - 1] + C[n - 1][k];
        }
    }
};

const Binomials& Binomial() {
    static const Binomials table;
    return table;
}

template <std::size_t N>
int Rank(const std::array<std::uint8_t, N>& states) {
    // Ascending states with i added to the i-th are strictly ascending: a
    // combination, ranked in colexicographic order.
    int rank = 0;
    // {0,0,0,0,0} ranks 0, as each C(i, i + 1) is 0, and {0,0,0,0,1} ranks C(5, 5) = 1. The rank
    // is one-to-one only for ascending states.
    for (std::size_t i = 0; i < N; ++i) rank += Binomial().C[states[i] + i][i + 1];
    return rank;
}

int RollsLeftIn(const DieSet& dice) {
    int total = 0;
    // An unrolled die counts 3, so a position's total runs from 15 at the root down to 0 once
    // every die is spent.
    for (auto s : dice) total += RollsOf(s);
    return total;
}

RestSet Without(const DieSet& dice, std::size_t i) {
    RestSet rest{};
    std::size_t j = 0;
    for (std::size_t k = 0; k < 5; ++k)
        if (k != i) rest[j++] = dice[k];
    return rest;
}

DieSet With(const RestSet& rest, int state) {
    DieSet dice{};
    std::copy(rest.begin(), rest.end(), dice.begin());
    dice[4] = static_cast<std::uint8_t>(state);
    std::sort(dice.begin(), dice.end());
    return dice;
}

int OutcomeOf(const DieSet& dice) {
    std::array<std::uint8_t, 6> faces{};
    // Every die must be rolled. Callers check dice[0], which holds the lowest state and so is
    // Unrolled if any die is.
    for (auto s : dice) ++faces[static_cast<std::size_t>(FaceOf(s) - 1)];
    return Keeps().IndexOf(faces);
}

// The choices of a position: the roll values it takes the best of.
std::vector<int> RollsFrom(const DieSet& dice) {
    std::vector<int> rolls;
    // A roll value's index is the rest's rank * 3 plus the rolls left after the roll; an unrolled
    // die leaves with 2, and it is the only choice offered.
    if (dice[0] == Unrolled) {
        rolls.push_back(RankOf(Without(dice, 0)) * 3 + 2);
        return rolls;
    }
    for (std::size_t i = 0; i < 5; ++i) {
        // Equal states give equal rests, so only the first die of a run is offered. A face 4 with
        // 2 rolls left (state 12) yields rank * 3 + 1.
        if (RollsOf(dice[i]) == 0 || (i > 0 && dice[i] == dice[i - 1])) continue;
        rolls.push_back(RankOf(Without(dice, i)) * 3 + RollsOf(dice[i]) - 1);
    }
    return rolls;
}

IndividualSchedule BuildSchedule(bool advice) {
    std::vector<DieSet> positions(PositionCount);
    std::vector<RestSet> rests(RestCount);
    {
        DieSet d{};
        // The nested ascending loops visit each multiset once; each four-state prefix is stored as
        // a rest before its fifth state varies.
        for (d[0] = 0; d[0] < DieStates; ++d[0])
            for (d[1] = d[0]; d[1] < DieStates; ++d[1])
                for (d[2] = d[1]; d[2] < DieStates; ++d[2])
                    for (d[3] = d[2]; d[3] < DieStates; ++d[3]) {
                        rests[static_cast<std::size_t>(RankOf(RestSet{d[0], d[1], d[2], d[3]}))] =
                            RestSet{d[0], d[1], d[2], d[3]};
                        for (d[4] = d[3]; d[4] < DieStates; ++d[4])
                            positions[static_cast<std::size_t>(RankOf(d))] = d;
                    }
    }
    const int root = RankOf(DieSet{});

    std::vector<char> usePosition(PositionCount, 0);
    std::vector<char> useRoll(RestCount * 3, 0);
    // A depth-first search from the root marks every position and roll value that play can reach.
    // Take marks a roll value and queues its six positions that are not yet marked.
    std::vector<int> stack{root};
    usePosition[static_cast<std::size_t>(root)] = 1;
    const auto take = [&](int roll) {
        if (useRoll[static_cast<std::size_t>(roll)]) return;
        useRoll[static_cast<std::size_t>(roll)] = 1;
        const RestSet& rest = rests[static_cast<std::size_t>(roll / 3)];
        for (int face = 1; face <= 6; ++face) {
            const int next = RankOf(With(rest, StateOf(face, roll % 3)));
            if (!usePosition[static_cast<std::size_t>(next)]) {
                usePosition[static_cast<std::size_t>(next)] = 1;
                stack.push_back(next);
            }
        }
    };
    if (advice) {
        // Rolling a die again while others were never rolled, from where
        // rolling those first leads: every rolled die has two rolls left.
        for (const RestSet& rest : rests)
            if (rest[0] == Unrolled &&
                std::all_of(rest.begin(), rest.end(), [](auto s) { return s == Unrolled || RollsOf(s) == 2; }))
                take(RankOf(rest) * 3 + 1);
    }
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        for (int roll : RollsFrom(positions[static_cast<std::size_t>(p)])) take(roll);
    }

    IndividualSchedule plan;
    plan.PositionSlot.assign(PositionCount, -1);
    plan.RollSlot.assign(RestCount * 3, -1);
    constexpr int Levels = 16;
    // A position at level L rolls only into roll values of level L - 1, whose slots are already
    // set. A roll value at level L averages positions of level L, so each level's positions are
    // laid out first.
    for (int level = 0; level < Levels; ++level) {
        for (int p = 0; p < PositionCount; ++p) {
            const DieSet& dice = positions[static_cast<std::size_t>(p)];
            if (!usePosition[static_cast<std::size_t>(p)] || RollsLeftIn(dice) != level) continue;
            IndividualSchedule::PositionOp op{};
            op.Slot = plan.PositionSlots;
            ++plan.PositionSlots;
            plan.PositionSlot[static_cast<std::size_t>(p)] = op.Slot;
            // Stop holds an outcome only when all dice are rolled, which dice[0] shows because
            // states ascend.
            op.Stop = dice[0] == Unrolled ? -1 : OutcomeOf(dice);
            op.RollsBegin = static_cast<std::int32_t>(plan.Rolls.size());
            for (int roll : RollsFrom(dice)) plan.Rolls.push_back(plan.RollSlot[static_cast<std::size_t>(roll)]);
            op.RollsEnd = static_cast<std::int32_t>(plan.Rolls.size());
            plan.PositionOps.push_back(op);
        }
        // Within a level the positions go by whether they can stop and by
        // how many choices of a roll they have, so that a kernel's branches
        // on these go the same way for long runs.
        std::stable_sort(plan.PositionOps.begin() + (plan.PositionLevelEnd.empty() ? 0 : plan.PositionLevelEnd.back()),
                         plan.PositionOps.end(), [](const auto& a, const auto& b) {
                             return std::pair(a.Stop >= 0, a.RollsEnd - a.RollsBegin) <
                                    std::pair(b.Stop >= 0, b.RollsEnd - b.RollsBegin);
                         });
        plan.PositionLevelEnd.push_back(static_cast<std::int32_t>(plan.PositionOps.size()));
        // A roll value's level is its rest's rolls plus the rolls its die keeps, the same total as
        // each of its six positions.
        for (int roll = 0; roll < RestCount * 3; ++roll) {
            const RestSet& rest = rests[static_cast<std::size_t>(roll / 3)];
            int restRolls = 0;
            for (auto s : rest) restRolls += RollsOf(s);
            if (!useRoll[static_cast<std::size_t>(roll)] || restRolls + roll % 3 != level) continue;
            IndividualSchedule::RollOp op{};
            // Roll slots follow the order in which roll ops are pushed, and roll ops are never
            // re-sorted, so a roll slot equals its op's index in RollOps; LevelLocal's subtraction
            // depends on that.
            op.Slot = plan.RollSlots;
            ++plan.RollSlots;
            plan.RollSlot[static_cast<std::size_t>(roll)] = op.Slot;
            for (int face = 1; face <= 6; ++face)
                op.From[static_cast<std::size_t>(face - 1)] =
                    plan.PositionSlot[static_cast<std::size_t>(RankOf(With(rest, StateOf(face, roll % 3))))];
            plan.RollOps.push_back(op);
        }
        plan.RollLevelEnd.push_back(static_cast<std::int32_t>(plan.RollOps.size()));
    }
    plan.RootSlot = plan.PositionSlot[static_cast<std::size_t>(root)];
    return plan;
}

}  // namespace

IndividualSchedule LevelLocal(IndividualSchedule plan) {
    // A position's slot becomes its op's place within its level, so that a
    // level's slots follow its ops' order, in runs of equal shape. Roll
    // slots are given in the order of the ops, level by level: a level's
    // roll slots become their ops' places within it.
    std::vector<std::int32_t> local(static_cast<std::size_t>(plan.PositionSlots), -1);
    std::int32_t positionsBegin = 0, rollsBegin = 0, rollsBelowBegin = 0;
    std::int32_t positionSlots = 0, rollSlots = 0;
    for (std::size_t level = 0; level < plan.PositionLevelEnd.size(); ++level) {
        const std::int32_t positionsEnd = plan.PositionLevelEnd[level];
        const std::int32_t rollsEnd = plan.RollLevelEnd[level];
        // Positions are renumbered before the level's roll ops, because their From entries are
        // mapped through local.
        for (std::int32_t p = positionsBegin; p < positionsEnd; ++p) {
            auto& op = plan.PositionOps[static_cast<std::size_t>(p)];
            local[static_cast<std::size_t>(op.Slot)] = p - positionsBegin;
            op.Slot = p - positionsBegin;
            for (auto c = op.RollsBegin; c < op.RollsEnd; ++c)
                plan.Rolls[static_cast<std::size_t>(c)] -= rollsBelowBegin;
        }
        for (std::int32_t r = rollsBegin; r < rollsEnd; ++r) {
            auto& op = plan.RollOps[static_cast<std::size_t>(r)];
            op.Slot -= rollsBegin;
            for (auto& from : op.From) from = local[static_cast<std::size_t>(from)];
        }
        positionSlots = std::max(positionSlots, positionsEnd - positionsBegin);
        rollSlots = std::max(rollSlots, rollsEnd - rollsBegin);
        // This is set before rollsBegin advances, so the next level subtracts this level's start.
        rollsBelowBegin = rollsBegin;
        positionsBegin = positionsEnd;
        rollsBegin = rollsEnd;
    }
    plan.RootSlot = local[static_cast<std::size_t>(plan.RootSlot)];
    plan.PositionSlots = positionSlots;
    plan.RollSlots = rollSlots;
    plan.RollSlot.clear();
    plan.PositionSlot.clear();
    return plan;
}

int KeepSpace::IndexOf(const std::array<std::uint8_t, 6>& faces) const {
    return Numbers[static_cast<std::size_t>(Code(faces))];
}

const KeepSpace& Keeps() {
    static const KeepSpace keeps = BuildKeeps();
    return keeps;
}

int RankOf(const DieSet& states) { return Rank(states); }
int RankOf(const RestSet& states) { return Rank(states); }

const IndividualSchedule& TableSchedule() {
    static const IndividualSchedule schedule = BuildSchedule(false);
    return schedule;
}

const IndividualSchedule& LevelSchedule() {
    // LevelLocal takes a copy, so TableSchedule keeps its global slots.
    static const IndividualSchedule schedule = LevelLocal(TableSchedule());
    return schedule;
}

const IndividualSchedule& AdviceSchedule() {
    static const IndividualSchedule schedule = BuildSchedule(true);
    return schedule;
}

namespace {

OffSchedule BuildOffSchedule() {
    const IndividualSchedule& table = AdviceSchedule();
    OffSchedule off;
    off.Slot.assign(RestCount * 3, 0);
    off.Position.assign(PositionCount, 0);
    // Position ops were sorted within their levels, so an op's index can differ from its slot;
    // this maps each slot back to its op.
    std::vector<std::int32_t> opOfSlot(static_cast<std::size_t>(table.PositionSlots), -1);
    for (std::size_t i = 0; i < table.PositionOps.size(); ++i)
        opOfSlot[static_cast<std::size_t>(table.PositionOps[i].Slot)] = static_cast<std::int32_t>(i);
    DieSet d{};
    for (d[0] = 0; d[0] < DieStates; ++d[0])
        for (d[1] = d[0]; d[1] < DieStates; ++d[1])
            for (d[2] = d[1]; d[2] < DieStates; ++d[2])
                for (d[3] = d[2]; d[3] < DieStates; ++d[3]) {
                    const RestSet rest{d[0], d[1], d[2], d[3]};
                    for (int left = 0; left < 3; ++left) {
                        const auto roll = static_cast<std::size_t>(RankOf(rest) * 3 + left);
                        if (table.RollSlot[roll] >= 0) {
                            off.Slot[roll] = table.RollSlot[roll];
                            continue;
                        }
                        // -1 - n keeps every outside index negative: n = 0 gives -1 and n = 2
                        // gives -3, and -1 - Slot recovers n. From holds position ranks rather
                        // than slots.
                        off.Slot[roll] = -1 - static_cast<std::int32_t>(off.From.size());
                        std::array<std::int32_t, 6> from{};
                        for (int face = 1; face <= 6; ++face)
                            from[static_cast<std::size_t>(face - 1)] = RankOf(With(rest, StateOf(face, left)));
                        off.From.push_back(from);
                    }
                    for (d[4] = d[3]; d[4] < DieStates; ++d[4]) {
                        const auto p = static_cast<std::size_t>(RankOf(d));
                        if (d[0] == Unrolled) {
                            // RollsFrom offers a position with an unrolled die just one roll,
                            // rank(rest) * 3 + 2. Storing -1 minus it keeps it apart from op
                            // indices, which are never negative.
                            off.Position[p] = -1 - RollsFrom(d).front();
                            continue;
                        }
                        const std::int32_t slot = table.PositionSlot[p];
                        // A rolled position without an op throws std::logic_error; the static in
                        // TheOffSchedule then stays unbuilt, and the next call tries again.
                        if (slot < 0) throw std::logic_error("a position of rolled dice outside the advice schedule");
                        off.Position[p] = opOfSlot[static_cast<std::size_t>(slot)];
                    }
                }
    return off;
}

}  // namespace

const OffSchedule& TheOffSchedule() {
    static const OffSchedule off = BuildOffSchedule();
    return off;
}

}  // namespace quintok::expert::detail
