#pragma once
// A whole game played step by step with seeded dice, as the file keeps it
// after each step: every roll, every hold and every turn's end.

#include <random>
#include <vector>

#include "game/dice.h"
#include "game/match.h"
#include "game/scoring.h"
#include "storage/gameinprogress.h"

namespace quintok::test {

// Dice that come out the same for the same seed; reseeding changes nothing.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void Reseed() override {}

private:
    std::mt19937 engine_;
};

// The game after each step of a game of players played in the roll mode:
// in collective mode each turn rolls three times and holds the dice of its
// most common face between the rolls; in individual mode it rolls each die
// once and the lowest die twice more. The best category then takes the
// dice. The last step ends the game.
inline std::vector<SavedGame> GameSteps(bool collective, int players, unsigned seed = 7)
{
    SeededRandom random(seed);
    Match match;
    match.NewGame(players);
    std::vector<SavedGame> steps;
    const auto step = [&](const DiceRoller* dice) {
        steps.push_back(SavedGameOf(match, collective, dice));
    };
    while (!match.IsOver()) {
        match.BeginTurn(match.NextPlayer());
        DiceRoller roller(random);
        roller.StartTurn(collective);
        if (collective) {
            for (int roll = 0; roll < 3; ++roll) {
                roller.RollUnheldDice();
                step(&roller);
                if (roll == 2)
                    break;
                std::array<int, 7> counts{};
                for (const auto face : roller.Dice)
                    ++counts[static_cast<std::size_t>(face)];
                const auto most = std::max_element(counts.begin() + 1, counts.end()) - counts.begin();
                for (int k = 1; k <= 5; ++k) {
                    const bool held = roller.Dice[static_cast<std::size_t>(k - 1)] == most;
                    if (held != roller.HoldFlags[static_cast<std::size_t>(k - 1)]) {
                        roller.SetHold(k, held);
                        step(&roller);
                    }
                }
            }
        } else {
            for (int k = 1; k <= 5; ++k) {
                roller.RollDie(k);
                step(&roller);
            }
            const auto lowest = std::min_element(roller.Dice.begin(), roller.Dice.end());
            const int k = static_cast<int>(lowest - roller.Dice.begin()) + 1;
            for (int again = 0; again < 2; ++again) {
                roller.RollDie(k);
                step(&roller);
            }
        }
        PlayerCard card = match.CurrentCard();
        const Category best = OpenScores(roller.Dice, card).front().Which;
        const SubmitResult result = roller.Submit(best, card);
        match.EndTurn({result.Scored(), roller.Dice, result.BonusRoll(), true});
        step(nullptr);
    }
    return steps;
}

}  // namespace quintok::test
