/*
 * Runs one turn's dice: DiceRoller keeps five values with per-die hold flags and roll allowances,
 * and every roll asks its RandomSource to reseed and then draws one float per die, which Draw maps
 * to a face 1..6. StartTurn resets values, holds and allowances and fixes the mode. Collective
 * mode spends RollsLeft through RollUnheldDice, individual mode spends DieRollsLeft through
 * RollDie, and each call does nothing in the other mode. Submit sorts the dice before scoring and
 * carries every per-die array along with them.
 */
#include "game/dice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace quintok {

namespace {

constexpr int RollsPerTurn = 3;

std::uint64_t SteadyClockReading() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool IsDieNumber(int k) { return k >= 1 && k <= 5; }

std::size_t Slot(int k) { return static_cast<std::size_t>(k - 1); }

}  // namespace

ClockRandomSource::ClockRandomSource() : ClockRandomSource(SteadyClockReading) {}

ClockRandomSource::ClockRandomSource(Clock clock) : clock_(std::move(clock)) {
    // The device seeds the engine first, so the engine output that Reseed mixes with the clock
    // does not start from the engine's default seed.
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    engine_.seed(seed);
    Reseed();
}

double ClockRandomSource::Next() {
    // The top 53 bits make a double strictly below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandomSource::Reseed() {
    // Mix the clock into the engine's own output rather than seeding from the
    // clock alone: two reseeds within one tick then still lead to new draws.
    const std::uint64_t now = clock_();
    const std::uint64_t a = engine_();
    const std::uint64_t b = engine_();
    std::seed_seq seed{
        static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
        static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32),
        static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
    };
    engine_.seed(seed);
}

DiceRoller::DiceRoller(RandomSource& random) : random_(&random) {}

void DiceRoller::StartTurn(bool rollCollectively) {
    Dice = {};
    HeldDice = {};
    HoldFlags = {};
    RollsLeft = RollsPerTurn;
    DieRollsLeft.fill(RollsPerTurn);
    RollCollectively = rollCollectively;
    BonusRoll = false;
}

void DiceRoller::SetHold(int k, bool held) {
    if (IsDieNumber(k)) HoldFlags[Slot(k)] = held;
}

void DiceRoller::RollUnheldDice() {
    if (!RollCollectively || RollsLeft < 1) return;
    random_->Reseed();
    --RollsLeft;
    // Held values are captured before drawing; a die still 0 (never rolled) gives 0 here, so
    // holding it before the first roll has no effect and it is rolled like the rest.
    for (std::size_t i = 0; i < Dice.size(); ++i) HeldDice[i] = HoldFlags[i] ? Dice[i] : 0;
    // Every die takes a draw, held or not, so the draws always run five per roll.
    for (auto& die : Dice) die = Draw();
    for (std::size_t i = 0; i < Dice.size(); ++i) {
        if (HeldDice[i] != 0) Dice[i] = HeldDice[i];
    }
}

std::int16_t DiceRoller::RollDie(int k) {
    if (!IsDieNumber(k)) return 0;
    int& left = DieRollsLeft[Slot(k)];
    if (RollCollectively || left < 1) return Dice[Slot(k)];
    random_->Reseed();
    --left;
    Dice[Slot(k)] = Draw();
    return Dice[Slot(k)];
}

SubmitResult DiceRoller::Submit(std::optional<Category> category, PlayerCard& card) {
    // Follow reads from[i] as the old index of the die now at place i: perDie[i] takes
    // before[from[i]]. For example, if die 2 held the lowest value, from[0] is 1, and place 0
    // takes die 2's hold flag and rolls left.
    const DiceOrder from = SortDice(Dice);
    const auto follow = [&from](auto& perDie) {
        const auto before = perDie;
        for (std::size_t i = 0; i < perDie.size(); ++i) perDie[i] = before[from[i]];
    };
    follow(HoldFlags);
    follow(DieRollsLeft);
    follow(HeldDice);
    // The dice are in order now; the scoring's own sort leaves them so.
    SubmitResult result = SubmitToCategory(category, Dice, card);
    if (result.BonusRoll()) BonusRoll = true;
    return result;
}

int DiceRoller::RollDiceCount() const { return std::max(RollsLeft, 1); }

bool DiceRoller::RollDiceShown() const { return RollCollectively && RollsLeft > 0; }

int DiceRoller::RollButtonCount(int k) const {
    return IsDieNumber(k) ? std::max(DieRollsLeft[Slot(k)], 0) : 0;
}

bool DiceRoller::RollButtonShown(int k) const {
    return !RollCollectively && IsDieNumber(k) && DieRollsLeft[Slot(k)] > 0;
}

bool DiceRoller::HoldShown() const { return RollCollectively; }

std::int16_t DiceRoller::Draw() {
    const double r = random_->Next();
    // With r in [0, 1), r times 6 floors to 0..5, so the value runs from 1 to 6; r = 0.5 gives 3 +
    // 1 = 4. The clamp keeps the result within 1..6 for any r Next returns.
    const int value = static_cast<int>(std::floor(r * 6.0)) + 1;
    return static_cast<std::int16_t>(std::clamp(value, 1, 6));
}

}  // namespace quintok
