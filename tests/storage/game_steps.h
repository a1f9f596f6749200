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
// once and the lowest die twice more. Every roll is noted in the game's
// log, and now and then a hint. The best category then takes the dice. The
// last step ends the game.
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
                std::array<bool, 5> rolled{};
                for (std::size_t i = 0; i < 5; ++i)
                    rolled[i] = roll == 0 || !roller.HoldFlags[i];
                roller.RollUnheldDice();
                match.NoteRoll(rolled, roller.Dice);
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
            const auto rollDie = [&](int k) {
                roller.RollDie(k);
                std::array<bool, 5> rolled{};
                rolled[static_cast<std::size_t>(k - 1)] = true;
                match.NoteRoll(rolled, roller.Dice);
                step(&roller);
            };
            for (int k = 1; k <= 5; ++k)
                rollDie(k);
            const auto lowest = std::min_element(roller.Dice.begin(), roller.Dice.end());
            const int k = static_cast<int>(lowest - roller.Dice.begin()) + 1;
            // A hint asked for now and then before the last rolls.
            if (match.Card(match.CurrentPlayer()).TurnsLeft % 3 == 0)
                match.NoteHint();
            for (int again = 0; again < 2; ++again)
                rollDie(k);
        }
        if (collective && match.Card(match.CurrentPlayer()).TurnsLeft % 4 == 0)
            match.NoteHint();
        PlayerCard card = match.CurrentCard();
        const Category best = OpenScores(roller.Dice, card).front().Which;
        const SubmitResult result = roller.Submit(best, card);
        match.EndTurn({result.Scored(), roller.Dice, result.BonusRoll(), true});
        step(nullptr);
    }
    return steps;
}

}  // namespace quintok::test
