#pragma once
// One turn's value from its stop values, for several lanes at once: the
// lanes are independent positions whose turns differ only in what stopping
// is worth, so every step of the computation runs over them together.

#include <cstddef>
#include <vector>

namespace quintok::expert::detail {

// Collective mode, for the tables: eight lanes whose 252 outcomes' stop
// values are stop[o * stride + i]. On return, out[i] is the value of lane
// i's turn before its first roll.
void CollectiveTurn(const double* stop, std::size_t stride, double* out);

// The same for any number of lanes, stop[o * lanes + i], for one turn's
// advice: when levels is given it receives, for 1, 2 and 3 rolls left, the
// value of every keep (levels[r - 1][k * lanes + i]); the value with r rolls
// left at an outcome o is then levels[r][o] (r = 1, 2) or stop[o] (r = 0).
struct CollectiveScratch {
    std::vector<double> A, B;
};
void CollectiveTurn(const double* stop, int lanes, double* out, CollectiveScratch& scratch,
                    std::vector<double>* levels = nullptr);

// Individual mode, for the tables: eight lanes over the level schedule of
// dicespace.h, which keeps two levels at a time in the scratch.
struct IndividualScratch {
    std::vector<double> Levels;  // the level schedule's slots, eight lanes each
};
void IndividualTurn(const double* stop, std::size_t stride, double* out, IndividualScratch& scratch);
// One lane over the advice schedule, for one turn's advice, keeping every
// value: rolls receives the roll values at their slots of that schedule
// (RollSlots of them), positions the positions' values in the order of its
// ops (PositionOps). Returns the turn's value before its first roll.
double IndividualTurn(const double* stop, double* rolls, double* positions);

}  // namespace quintok::expert::detail
