#include "game/expert/expert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/expert/level.h"
#include "game/expert/selfplay.h"

namespace quintok::expert {
namespace {

std::uint16_t Bits(std::initializer_list<Category> categories) {
    std::uint16_t bits = 0;
    for (Category c : categories) bits = static_cast<std::uint16_t>(bits | (1u << static_cast<int>(c)));
    return bits;
}

// Only what play from the position can reach.
Table SolveFor(RollMode mode, const CardPosition& position) {
    SolveOptions options;
    options.Root = position;
    return Solve(mode, options);
}

const Table& WholeCollectiveTable() {
    static const Table table = Solve(RollMode::Collective);
    return table;
}

const char* Name(RollMode mode) { return mode == RollMode::Collective ? "collective" : "individual"; }

constexpr RollMode Modes[] = {RollMode::Collective, RollMode::Individual};

// One die's best expected face with this many rolls, keeping a face only
// when it beats what rolling again is worth.
double BestFace(int rolls) {
    double expected = 0;
    for (int r = 0; r < rolls; ++r) {
        double next = 0;
        for (int face = 1; face <= 6; ++face) next += (r == 0 ? face : std::max<double>(face, expected)) / 6.0;
        expected = next;
    }
    return expected;
}

TEST(Expert, OneCategoryOnTheLastTurnIsWorthWhatEachDieCanDoAlone) {
    // With one category left whose score adds up die by die, every die is
    // played on its own, in either mode: CHANCE keeps a face that beats a
    // further roll, an upper category keeps its face and rolls the rest.
    struct Case {
        Category category;
        double expected;
    };
    const double hitInThree = 1 - std::pow(5.0 / 6.0, 3);
    const Case cases[] = {
        {Category::Chance, 5 * BestFace(3)},
        {Category::Ones, 5 * 1 * hitInThree},
        {Category::Fours, 5 * 4 * hitInThree},
        {Category::Sixes, 5 * 6 * hitInThree},
    };
    for (RollMode mode : Modes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(mode)) + " " + std::string(CategoryNames[static_cast<std::size_t>(c.category)]));
            // The upper sum is 0 with the other upper cells filled: the
            // bonus stays out of reach.
            const CardPosition position{Bits({c.category}), QuintokCell::Scratched, 1, 0};
            const Table table = SolveFor(mode, position);
            EXPECT_NEAR(table.Value(position), c.expected, 1e-9);
            EXPECT_NEAR(TurnPlan(table, position).Value(), c.expected, 1e-9);
        }
    }
}

// The highest chance of five of a kind in one collective turn, found by
// trying every hold against every way the rolled dice can fall.
double BestFiveOfAKindChance() {
    std::vector<double> memo(2 * 16807, -1);
    const auto code = [](std::array<int, 5> dice) {
        std::sort(dice.begin(), dice.end());
        int c = 0;
        for (int d : dice) c = c * 7 + d;
        return c;
    };
    std::function<double(std::array<int, 5>, int)> chance = [&](std::array<int, 5> dice, int rollsLeft) -> double {
        if (std::all_of(dice.begin(), dice.end(), [&](int d) { return d == dice[0]; })) return 1.0;
        if (rollsLeft == 0) return 0.0;
        double& known = memo[static_cast<std::size_t>((rollsLeft - 1) * 16807 + code(dice))];
        if (known >= 0) return known;
        double best = 0;
        for (int hold = 0; hold < 32; ++hold) {
            int rolled = 0;
            for (int i = 0; i < 5; ++i) rolled += (hold >> i & 1) ? 0 : 1;
            int outcomes = 1;
            for (int i = 0; i < rolled; ++i) outcomes *= 6;
            double sum = 0;
            for (int o = 0; o < outcomes; ++o) {
                std::array<int, 5> next = dice;
                int draw = o;
                for (int i = 0; i < 5; ++i)
                    if (!(hold >> i & 1)) {
                        next[static_cast<std::size_t>(i)] = draw % 6 + 1;
                        draw /= 6;
                    }
                sum += chance(next, rollsLeft - 1);
            }
            best = std::max(best, sum / outcomes);
        }
        return known = best;
    };
    double sum = 0;
    for (int o = 0; o < 7776; ++o) {
        std::array<int, 5> dice{};
        for (int i = 0, draw = o; i < 5; ++i, draw /= 6) dice[static_cast<std::size_t>(i)] = draw % 6 + 1;
        sum += chance(dice, 2);
    }
    return sum / 7776;
}

TEST(Expert, ExtraFiveOfAKindsFromTheirFixedPoint) {
    // Only QUINTOK is offered, holding points, with one turn: each five of
    // a kind adds 100 and gives the turn again, anything else ends the game.
    // So v = p (100 + v) with p the best chance of five of a kind in a turn.
    const CardPosition position{0, QuintokCell::Scored, 1, 0};
    const double p = BestFiveOfAKindChance();
    const Table table = SolveFor(RollMode::Collective, position);
    const double v = table.Value(position);
    EXPECT_NEAR(v, 100 * p / (1 - p), 1e-9);

    // Rolled, the five of a kind is taken as the bonus, worth 100 + v.
    const TurnPosition fives{position, {3, 3, 3, 3, 3}, 2};
    const Advice advice = TurnPlan(table, position).Advise(fives);
    ASSERT_FALSE(advice.Choices.empty());
    EXPECT_EQ(advice.Choices.front().What, Action::Bonus);
    EXPECT_EQ(advice.Choices.front().Points, 100);
    EXPECT_NEAR(advice.Value, 100 + v, 1e-9);
}

TEST(Expert, ClosesTheRollerWhenScoringWouldWasteACategory) {
    // Two straights open and two turns left; five ones after the last roll
    // score nothing in either, while closing keeps both for the last turn.
    const CardPosition position{Bits({Category::SmallStraight, Category::LargeStraight}), QuintokCell::Scratched, 2, 0};
    for (RollMode mode : Modes) {
        SCOPED_TRACE(Name(mode));
        const Table table = SolveFor(mode, position);
        const TurnPosition ones{position, {1, 1, 1, 1, 1}, 0, {0, 0, 0, 0, 0}};
        const Advice advice = TurnPlan(table, position).Advise(ones);
        ASSERT_EQ(advice.Choices.size(), 3u);
        EXPECT_EQ(advice.Choices[0].What, Action::Close);
        const CardPosition closed{position.Open, position.Quintok, 1, 0};
        EXPECT_NEAR(advice.Choices[0].Value, table.Value(closed), 1e-12);
        for (std::size_t i = 1; i < advice.Choices.size(); ++i) {
            EXPECT_EQ(advice.Choices[i].What, Action::Score);
            EXPECT_EQ(advice.Choices[i].Points, 0);
            EXPECT_LT(advice.Choices[i].Value, advice.Choices[0].Value);
        }
    }
}

TEST(Expert, BothModesAgreeOnTheLastTurnOnceNoRollIsLeft) {
    // With no roll left and no turn after this one, the roll mode makes no
    // difference: the same choices, points and values, the upper bonus
    // counted alike.
    const CardPosition position{Bits({Category::Fives, Category::Sixes, Category::FullHouse, Category::Chance}),
                                QuintokCell::Open, 1, 48};
    const std::vector<DiceValues> rolls = {{5, 5, 5, 6, 6}, {6, 6, 6, 6, 6}, {1, 2, 3, 4, 6}, {2, 2, 5, 5, 5}};
    const Table collective = SolveFor(RollMode::Collective, position);
    const Table individual = SolveFor(RollMode::Individual, position);
    for (const DiceValues& dice : rolls) {
        const Advice a = TurnPlan(collective, position).Advise({position, dice, 0, {}});
        const Advice b = TurnPlan(individual, position).Advise({position, dice, 0, {0, 0, 0, 0, 0}});
        ASSERT_EQ(a.Choices.size(), b.Choices.size());
        for (std::size_t i = 0; i < a.Choices.size(); ++i) {
            EXPECT_EQ(a.Choices[i].What, b.Choices[i].What);
            EXPECT_EQ(a.Choices[i].Scored, b.Choices[i].Scored);
            EXPECT_EQ(a.Choices[i].Points, b.Choices[i].Points);
            EXPECT_DOUBLE_EQ(a.Choices[i].Value, b.Choices[i].Value);
        }
    }
}

TEST(Expert, IndividualRollsWithDiceNeverRolledAreWorthWhereTheyLead) {
    // Where some dice were never rolled, advice offers rolling any die,
    // also one already rolled, in whatever order the dice went so far; some
    // of these values are worked out only when asked. Each roll is worth
    // the mean, over the die's six faces, of the position it leads to; with
    // CHANCE alone on the last turn, each die adds what it can do alone.
    struct Case {
        DiceValues dice;
        std::array<int, 5> rollsLeft;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, {3, 3, 3, 3, 3}}, {{4, 0, 0, 0, 0}, {2, 3, 3, 3, 3}}, {{0, 5, 0, 2, 0}, {3, 2, 3, 2, 3}},
        {{6, 0, 0, 0, 0}, {1, 3, 3, 3, 3}}, {{0, 3, 0, 0, 1}, {3, 0, 3, 3, 1}}, {{2, 2, 0, 6, 0}, {2, 1, 3, 0, 3}},
        {{5, 0, 4, 4, 4}, {0, 3, 1, 2, 0}},
    };
    // A die's expected points with CHANCE alone: its face or what rolling
    // on is worth, whichever is more.
    const auto alone = [](int face, int rollsLeft) {
        return face == 0 ? BestFace(3) : std::max<double>(face, BestFace(rollsLeft));
    };
    const CardPosition chance{Bits({Category::Chance}), QuintokCell::Scratched, 1, 0};
    const CardPosition richer{Bits({Category::Sixes, Category::FullHouse, Category::LargeStraight}),
                              QuintokCell::Scored, 2, 40};
    for (const CardPosition& card : {chance, richer}) {
        const Table table = SolveFor(RollMode::Individual, card);
        const TurnPlan plan(table, card);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.dice) + " " + testing::PrintToString(c.rollsLeft));
            const Advice advice = plan.Advise({card, c.dice, 3, c.rollsLeft});
            int rolls = 0;
            for (const Choice& choice : advice.Choices) {
                if (choice.What != Action::Roll) continue;
                ++rolls;
                const auto die = static_cast<std::size_t>(choice.Die - 1);
                double mean = 0;
                for (int face = 1; face <= 6; ++face) {
                    TurnPosition next{card, c.dice, 3, c.rollsLeft};
                    next.Dice[die] = static_cast<std::int16_t>(face);
                    --next.DieRollsLeft[die];
                    mean += plan.Advise(next).Value / 6;
                }
                EXPECT_NEAR(choice.Value, mean, 1e-9) << "die " << choice.Die;
                if (card == chance) {
                    double expected = BestFace(c.rollsLeft[die]);
                    for (std::size_t other = 0; other < 5; ++other)
                        if (other != die) expected += alone(c.dice[other], c.rollsLeft[other]);
                    EXPECT_NEAR(choice.Value, expected, 1e-9) << "die " << choice.Die;
                }
            }
            const auto canRoll = std::count_if(c.rollsLeft.begin(), c.rollsLeft.end(), [](int r) { return r > 0; });
            EXPECT_EQ(rolls, static_cast<int>(canRoll));
        }
    }
}

TEST(Expert, IndividualRollsAreWorthAtLeastCollectiveOnes) {
    // Rolling the unheld dice one after another can copy any collective
    // turn, so individual play is never worth less; it is worth more.
    const CardPosition positions[] = {
        {Bits({Category::FullHouse, Category::LargeStraight}), QuintokCell::Open, 3, 0},
        {Bits({Category::Threes, Category::FourOfAKind}), QuintokCell::Scored, 2, 40},
    };
    for (const CardPosition& position : positions) {
        const double collective = SolveFor(RollMode::Collective, position).Value(position);
        const double individual = SolveFor(RollMode::Individual, position).Value(position);
        EXPECT_GT(individual, collective);
    }
}

TEST(Expert, AdviceValueIsItsBestChoiceAndTheTurnsStartIsTheTables) {
    // Positions drawn across the whole table: the turn solved on its own
    // for one position agrees with the table solved for all positions at
    // once, and at every moment the advice is worth its best choice.
    const Table& table = WholeCollectiveTable();
    std::mt19937 random(7);
    int checked = 0;
    while (checked < 40) {
        CardPosition position;
        position.Open = static_cast<std::uint16_t>(random() & AllCategories);
        position.Quintok = static_cast<QuintokCell>(random() % 3);
        const int open = std::popcount(position.Open) + (position.Quintok != QuintokCell::Scratched ? 1 : 0);
        if (open == 0) continue;
        position.TurnsLeft = 1 + static_cast<int>(random() % static_cast<unsigned>(open));
        position.UpperSum = static_cast<int>(random() % 64);
        if (CheckPosition(position)) continue;
        ++checked;
        const TurnPlan plan(table, position);
        EXPECT_NEAR(plan.Value(), table.Value(position), 1e-9);
        const Advice start = plan.Advise({position});
        EXPECT_NEAR(start.Value, table.Value(position), 1e-9);
        DiceValues dice{};
        for (auto& d : dice) d = static_cast<std::int16_t>(1 + random() % 6);
        const int rollsLeft = 1 + static_cast<int>(random() % 2);
        const Advice later = plan.Advise({position, dice, rollsLeft});
        ASSERT_FALSE(later.Choices.empty());
        for (const Choice& choice : later.Choices) EXPECT_LE(choice.Value, later.Value);
        EXPECT_EQ(later.Value, later.Choices.front().Value);
        // Holding all five and rolling changes no die and keeps every way of
        // ending the turn: it is worth at least any of them.
        const auto all = std::find_if(later.Choices.begin(), later.Choices.end(),
                                      [](const Choice& c) { return c.What == Action::Hold && c.Held.size() == 5; });
        ASSERT_NE(all, later.Choices.end());
        for (const Choice& choice : later.Choices) {
            if (choice.What != Action::Hold) {
                EXPECT_LE(choice.Value, all->Value + 1e-12);
            }
        }
    }
}

TEST(Expert, PartOfTheTableSolvedAloneMatchesTheWholeTable) {
    const CardPosition position{Bits({Category::Twos, Category::Fives, Category::ThreeOfAKind, Category::Chance}),
                                QuintokCell::Scored, 3, 30};
    EXPECT_NEAR(SolveFor(RollMode::Collective, position).Value(position),
                WholeCollectiveTable().Value(position), 1e-9);
}

TEST(Expert, SelfPlayThroughTheRulesAveragesTheTablesStartValue) {
    // Games through the dice roller, the scoring and the turn cycle, with
    // seeded dice: their mean lies within four standard errors of what the
    // table expects.
    const Table& table = WholeCollectiveTable();
    const double expected = table.Value(StartPosition());
    constexpr int Games = 3000;
    const PlaySummary summary = PlayGames(table, Games, 20261213);
    EXPECT_EQ(summary.Games, Games);
    EXPECT_GT(summary.StandardDeviation, 0);
    EXPECT_NEAR(summary.Mean, expected, 4 * summary.StandardDeviation / std::sqrt(Games));
    EXPECT_GT(summary.Closes, 0);
}

TEST(Expert, CasualPlayerScoresAFriendlyMeanDrawnFromItsSeedAlone) {
    // The casual level's mean lies between 200 and 215: the whole interval
    // of four standard errors about the measured mean does.
    const Table& table = WholeCollectiveTable();
    constexpr int Games = 3000;
    const PlaySummary casual = PlayGames(table, Games, 20261213, Level::Casual);
    const double error = 4 * casual.StandardDeviation / std::sqrt(Games);
    EXPECT_GT(casual.Mean - error, 200.0);
    EXPECT_LT(casual.Mean + error, 215.0);
    // The same seed plays the same games; another seed others.
    const PlaySummary again = PlayGames(table, 100, 7, Level::Casual);
    EXPECT_EQ(again.Mean, PlayGames(table, 100, 7, Level::Casual).Mean);
    EXPECT_NE(again.Mean, PlayGames(table, 100, 8, Level::Casual).Mean);
}

TEST(Expert, ChoosersTakeTheBestOrDrawAmongTheCloseOnes) {
    Advice advice;
    const auto add = [&](Action what, double value, std::vector<int> held = {}) {
        Choice choice;
        choice.What = what;
        choice.Value = value;
        choice.Held = std::move(held);
        advice.Choices.push_back(choice);
    };
    add(Action::Score, 100.0);
    add(Action::Hold, 99.5, {1, 2, 3, 4, 5});  // rolls nothing: never taken
    add(Action::Hold, 99.0, {6});
    add(Action::Close, 99.8);  // gives up the turn: never taken unless best
    add(Action::Score, 60.0);
    Chooser expert(Level::Expert, RollMode::Collective, 1);
    Chooser casual(Level::Casual, RollMode::Collective, 1);
    std::array<int, 5> taken{};
    for (int i = 0; i < 4000; ++i) {
        EXPECT_EQ(expert.Choose(advice), 0u);
        ++taken.at(casual.Choose(advice));
    }
    // Weights 1 and exp(-1 / T) share nearly all draws; 40 points worse is
    // all but never taken.
    const double weight = std::exp(-1.0 / Chooser::CasualTemperature(RollMode::Collective));
    EXPECT_NEAR(taken[2] / 4000.0, weight / (1 + weight), 0.03);
    EXPECT_EQ(taken[1], 0);
    EXPECT_EQ(taken[3], 0);
    EXPECT_LE(taken[4], 1);
    // Closing, where it is the best choice, is taken.
    Advice closing;
    closing.Choices = {advice.Choices[3], advice.Choices[4]};
    EXPECT_EQ(casual.Choose(closing), 0u);
}

TEST(Expert, SolvingReportsItsProgressRisingToTheEnd) {
    std::vector<double> reports;
    SolveOptions options;
    options.Root = CardPosition{Bits({Category::Ones, Category::Twos, Category::Chance}), QuintokCell::Open, 4, 0};
    options.Threads = 2;
    options.OnProgress = [&](double done) { reports.push_back(done); };
    Solve(RollMode::Individual, options);
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_GE(reports.front(), 0.0);
    EXPECT_EQ(reports.back(), 1.0);
}

TEST(Expert, PositionOfACardAsTheGameHoldsIt) {
    PlayerCard card;
    InitializePlayer(card);
    EXPECT_EQ(PositionOf(card), StartPosition());
    card.Sixes = "24";
    card.Fives = "25";
    card.Ones = "3";
    card.Quintok = "0";
    card.Chance = "22";
    card.TurnsLeft = 7;
    const CardPosition position = PositionOf(card);
    EXPECT_EQ(position.UpperSum, 52);
    EXPECT_EQ(position.TurnsLeft, 7);
    EXPECT_EQ(position.Quintok, QuintokCell::Scratched);
    EXPECT_EQ(position.Open, AllCategories & ~Bits({Category::Ones, Category::Fives, Category::Sixes, Category::Chance}));
    card.Quintok = "150";
    card.Twos = "10";
    card.Threes = "15";
    EXPECT_EQ(PositionOf(card).Quintok, QuintokCell::Scored);
    EXPECT_EQ(PositionOf(card).UpperSum, 63);  // 77 counts as 63
}

TEST(Expert, PositionsThatCannotArise) {
    struct Case {
        CardPosition position;
        std::optional<PositionProblem> problem;
    };
    const Case cases[] = {
        {StartPosition(), std::nullopt},
        {{AllCategories, QuintokCell::Open, 14, 0}, PositionProblem::TurnsOutOfRange},
        {{Bits({Category::Chance}), QuintokCell::Scored, 2, 0}, std::nullopt},
        {{Bits({Category::Chance}), QuintokCell::Scored, 3, 0}, PositionProblem::TurnsOutOfRange},
        {{Bits({Category::Chance}), QuintokCell::Scratched, 2, 0}, PositionProblem::TurnsOutOfRange},
        {{AllCategories, QuintokCell::Open, 13, 5}, PositionProblem::UpperSumUnreachable},
        {{Bits({Category::Ones}), QuintokCell::Open, 2, -1}, PositionProblem::UpperSumOutOfRange},
        // Only SIXES filled: multiples of 6 up to 30.
        {{static_cast<std::uint16_t>(AllCategories & ~Bits({Category::Sixes})), QuintokCell::Open, 3, 30}, std::nullopt},
        {{static_cast<std::uint16_t>(AllCategories & ~Bits({Category::Sixes})), QuintokCell::Open, 3, 31},
         PositionProblem::UpperSumUnreachable},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckPosition(c.position), c.problem);
}

}  // namespace
}  // namespace quintok::expert
