#pragma once
// The dice of one turn and the roll allowance.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <optional>

#include "game/scoring.h"

namespace quintok {

// A source of floats in [0, 1) that can be reseeded from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    virtual void Reseed() = 0;
};

// The real source: a standard engine whose reseed mixes a clock reading into
// its current state, so two reseeds within one clock tick still differ.
class ClockRandomSource final : public RandomSource {
public:
    // A reading of some clock; the default reads std::chrono::steady_clock.
    using Clock = std::function<std::uint64_t()>;

    ClockRandomSource();
    explicit ClockRandomSource(Clock clock);
    double Next() override;
    void Reseed() override;

private:
    Clock clock_;
    std::mt19937_64 engine_;
};

// One turn's dice. Die numbers k run from 1 to 5; element k - 1 of each array
// belongs to die k.
class DiceRoller {
public:
    explicit DiceRoller(RandomSource& random);

    DiceValues Dice{};
    DiceValues HeldDice{};
    std::array<bool, 5> HoldFlags{};
    int RollsLeft = 3;
    std::array<int, 5> DieRollsLeft{3, 3, 3, 3, 3};
    bool RollCollectively = true;
    bool BonusRoll = false;

    void StartTurn(bool rollCollectively);
    void SetHold(int k, bool held);
    // The collective roll; does nothing outside collective mode or with no rolls left.
    void RollUnheldDice();
    // Rolls die k alone and returns its value; outside individual mode or with
    // no rolls left for that die it changes nothing and returns the die as it is.
    std::int16_t RollDie(int k);

    // Submits the dice to the category, on card, as SubmitToCategory does.
    // The sort it begins with carries each die's hold flag and roll
    // allowance along with its value, so a value the player held stays held
    // and every die keeps the rolls it had left. An extra five of a kind sets
    // BonusRoll.
    SubmitResult Submit(std::optional<Category> category, PlayerCard& card);

    // The number of rolls the collective roll button shows: the rolls left,
    // and 1 once they are used up, as the hidden button keeps the number of
    // its last roll.
    int RollDiceCount() const;
    bool RollDiceShown() const;
    // The number of rolls die k's button shows: its rolls left, 0 when it has
    // none (and for a number that is no die).
    int RollButtonCount(int k) const;
    bool RollButtonShown(int k) const;
    bool HoldShown() const;

private:
    std::int16_t Draw();

    RandomSource* random_;
};

}  // namespace quintok
