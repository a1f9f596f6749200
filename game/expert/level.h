#pragma once
// How well a computer player plays: the expert's every best choice, or a
// casual player's mix of good moves and the odd slip.

#include <cstddef>
#include <cstdint>
#include <random>

#include "game/expert/expert.h"

namespace quintok::expert {

enum class Level : std::uint8_t { Expert, Casual };

// Picks one of an advice's choices as a player of a level would.
//
// The expert takes the best choice every time. A casual player weighs every
// choice by how many expected points it gives up against the best, d, with
// weight exp(-d / T), and draws one: a slip worth a point or two is common,
// one that costs a category's worth is rare. It never holds all five dice
// to roll nothing, and closes the roller without scoring only where that is
// the best choice. T is set per roll mode so that the casual player scores
// about the same on average in both. The draws come from the seed alone, so
// the same seed and the same positions give the same choices.
class Chooser {
public:
    Chooser(Level level, RollMode mode, std::uint64_t seed);

    Level Which() const { return level_; }
    // The index of the choice taken; advice.Choices must not be empty.
    std::size_t Choose(const Advice& advice);

    // The casual player's T, in expected points, for a roll mode.
    static double CasualTemperature(RollMode mode);

private:
    Level level_;
    double temperature_;
    std::mt19937_64 engine_;
};

}  // namespace quintok::expert
