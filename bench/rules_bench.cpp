// The rules core on Google Benchmark: scoring one roll into each category, and
// a whole four-player game played the way the windows drive it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/card.h"
#include "game/dice.h"
#include "game/scoring.h"

namespace quintok {
namespace {

// A roll that scores in each category, in table order. The dice are
// unsorted, so every submission pays for its sort.
constexpr std::array<DiceValues, CategoryCount> ScoringRolls = {{
    {1, 3, 1, 2, 1},  // ONES
    {2, 5, 2, 6, 2},  // TWOS
    {3, 1, 3, 1, 3},  // THREES
    {4, 6, 4, 6, 4},  // FOURS
    {5, 2, 5, 1, 5},  // FIVES
    {6, 1, 6, 1, 6},  // SIXES
    {4, 3, 6, 1, 2},  // SMALL STRAIGHT
    {6, 3, 4, 5, 2},  // LARGE STRAIGHT
    {5, 3, 5, 3, 5},  // FULL HOUSE
    {6, 2, 6, 1, 6},  // 3 OF A KIND
    {2, 2, 6, 2, 2},  // 4 OF A KIND
    {4, 4, 4, 4, 4},  // QUINTOK
    {6, 5, 4, 6, 5},  // CHANCE
}};

// One submission into an open category. The cell is opened again after each
// submission, which costs one string clear.
void BM_SubmitToCategory(benchmark::State& state, std::size_t index)
{
    const auto category = static_cast<Category>(index);
    const std::string_view name = CategoryNames[index];
    PlayerCard card;
    InitializePlayer(card);
    for (auto _ : state) {
        DiceValues dice = ScoringRolls[index];
        benchmark::DoNotOptimize(dice);
        const SubmitResult result = SubmitToCategory(name, dice, card);
        benchmark::DoNotOptimize(result);
        CellOf(card, category).clear();
    }
}

// A source that hands out a prepared cycle of floats with no allocation, so
// the game below measures the rules and not the source.
class CycleRandom final : public RandomSource {
public:
    explicit CycleRandom(std::vector<double> floats) : floats_(std::move(floats)) {}
    double Next() override
    {
        const double r = floats_[next_];
        next_ = (next_ + 1) % floats_.size();
        return r;
    }
    void Reseed() override {}

private:
    std::vector<double> floats_;
    std::size_t next_ = 0;
};

struct PlannedTurn {
    DiceValues faces;
    std::string_view category;
};

// Every category once plus an extra five of a kind, which costs no turn:
// fourteen visits, the card finishing on its thirteenth charged turn.
constexpr std::array<PlannedTurn, 14> Plan = {{
    {{1, 1, 1, 2, 3}, "ONES"},
    {{2, 2, 2, 5, 6}, "TWOS"},
    {{3, 1, 3, 1, 3}, "THREES"},
    {{4, 6, 4, 6, 4}, "FOURS"},
    {{5, 5, 5, 1, 2}, "FIVES"},
    {{6, 6, 6, 1, 1}, "SIXES"},
    {{4, 3, 6, 1, 2}, "SMALL STRAIGHT"},
    {{2, 3, 4, 5, 6}, "LARGE STRAIGHT"},
    {{5, 3, 5, 3, 5}, "FULL HOUSE"},
    {{6, 2, 6, 1, 6}, "3 OF A KIND"},
    {{2, 2, 6, 2, 2}, "4 OF A KIND"},
    {{4, 4, 4, 4, 4}, "QUINTOK"},
    {{5, 5, 5, 5, 5}, "QUINTOK"},
    {{6, 6, 5, 5, 1}, "CHANCE"},
}};
constexpr int Players = 4;
constexpr std::int32_t ExpectedTotal = (63 + 35) + (30 + 40 + 25 + 21 + 14 + 150 + 23);

// The floats that draw the planned faces in play order: round robin over the
// players, five draws a visit.
std::vector<double> PlannedFloats()
{
    std::vector<double> floats;
    for (const PlannedTurn& turn : Plan) {
        for (int p = 0; p < Players; ++p) {
            for (const std::int16_t face : turn.faces)
                floats.push_back((face - 0.5) / 6.0);
        }
    }
    return floats;
}

// A whole game for four players: new game, then every visit begins a turn,
// rolls (all dice at once or die by die), offers the open categories,
// submits, charges the turn and ends it, and the totals are taken at the end.
// Argument: 1 rolls collectively, 0 die by die.
void BM_FourPlayerGame(benchmark::State& state)
{
    const bool collective = state.range(0) != 0;
    CycleRandom random(PlannedFloats());
    std::int64_t visits = 0;
    for (auto _ : state) {
        GameState game;
        game.InitializeGame(Players);
        std::int32_t sum = 0;
        for (const PlannedTurn& turn : Plan) {
            for (int p = 0; p < Players; ++p) {
                if (!game.BeginTurn(p)) {
                    state.SkipWithError("a turn did not begin");
                    return;
                }
                DiceRoller roller(random);
                roller.StartTurn(collective);
                if (collective) {
                    roller.RollUnheldDice();
                } else {
                    for (int k = 1; k <= 5; ++k)
                        roller.RollDie(k);
                }
                const std::vector<std::string> offered = ListOpenCategories(game.CurrentCard);
                benchmark::DoNotOptimize(offered.data());
                const SubmitResult result =
                    SubmitToCategory(turn.category, roller.Dice, game.CurrentCard);
                if (result.Outcome == SubmitOutcome::Refused) {
                    state.SkipWithError("a planned submission was refused");
                    return;
                }
                game.ConsumeTurn(result.BonusRoll());
                game.EndTurn(p);
                ++visits;
            }
        }
        for (int p = 0; p < Players; ++p)
            sum += CalculateTotals(game.Players[static_cast<std::size_t>(p)]).TotalScore;
        if (sum != Players * ExpectedTotal) {
            state.SkipWithError("the game ended with the wrong totals");
            return;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["visits"] =
        benchmark::Counter(static_cast<double>(visits), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourPlayerGame)->Name("FourPlayerGame")->ArgName("collective")->Arg(1)->Arg(0);

}  // namespace
}  // namespace quintok

int main(int argc, char** argv)
{
    // One benchmark per category, named after it: SubmitToCategory/SMALL_STRAIGHT.
    for (std::size_t index = 0; index < quintok::CategoryNames.size(); ++index) {
        std::string name(quintok::CategoryNames[index]);
        std::replace(name.begin(), name.end(), ' ', '_');
        benchmark::RegisterBenchmark(("SubmitToCategory/" + name).c_str(),
                                     quintok::BM_SubmitToCategory, index);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
