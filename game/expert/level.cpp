#include "game/expert/level.h"

#include <cmath>
#include <vector>

namespace quintok::expert {

Chooser::Chooser(Level level, RollMode mode, std::uint64_t seed)
    : level_(level), temperature_(CasualTemperature(mode)), engine_(seed) {}

double Chooser::CasualTemperature(RollMode mode) {
    // Measured over 10,000 games of each mode: a mean of about 208 in
    // collective mode and 209 in individual mode, where the expert scores
    // about 256 and 305.
    return mode == RollMode::Collective ? 1.9 : 2.85;
}

std::size_t Chooser::Choose(const Advice& advice) {
    if (level_ == Level::Expert || advice.Choices.size() < 2) return 0;
    const double best = advice.Choices.front().Value;
    std::vector<double> weights;
    weights.reserve(advice.Choices.size());
    double total = 0;
    for (std::size_t i = 0; i < advice.Choices.size(); ++i) {
        const Choice& choice = advice.Choices[i];
        // Keeping all five dice rolls nothing and only spends a roll; closing
        // the roller gives up the turn, which a friendly player does only
        // where the expert would.
        const bool idle = (choice.What == Action::Hold && choice.Held.size() == 5) ||
                          choice.What == Action::Close;
        const double weight = i == 0 ? 1.0 : idle ? 0.0 : std::exp(-(best - choice.Value) / temperature_);
        weights.push_back(weight);
        total += weight;
    }
    // A draw in [0, total) from the engine's bits alone, the same on every
    // platform (the standard distributions may differ between libraries).
    const double draw = static_cast<double>(engine_() >> 11) * 0x1.0p-53 * total;
    double sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (draw < sum) return i;
    }
    return 0;
}

}  // namespace quintok::expert
