#include "game/expert/review.h"

#include <gtest/gtest.h>

#include <random>

#include "game/expert/expert.h"
#include "tests/support/fresh_card.h"
#include "tests/support/random_match.h"

namespace quintok::expert {
namespace {

using quintok::test::LastTurnCard;

Table SolveFor(RollMode mode, const PlayerCard& card)
{
    SolveOptions options;
    options.Root = PositionOf(card);
    return Solve(mode, options);
}

RollStep Roll(std::array<bool, 5> rolled, DiceValues after) { return RollStep{rolled, after}; }

TEST(Review, LastTurnOnChanceIsWeighedAsWorkedOutByHand)
{
    // One die on CHANCE is worth 3.5 with one roll left, 4.25 with two
    // (keep 4 to 6), 14/3 with three (keep 5 and 6): the turn starts at
    // 70 + 5 * 14/3 = 93.33.
    const Table table = SolveFor(RollMode::Collective, LastTurnCard());
    GameLog log;
    TurnLog turn;
    turn.Before = LastTurnCard();
    // Rolls 6 5 2 1 1, holds 6 5 2: the 2 may still be rolled at the last
    // roll, so it is worth 3.5 where rolling it now is worth 4.25 (0.75
    // given away). Rolls 4 3, then scores 20 at once where rolling the 2
    // and the 3 once more is worth 2 * 3.5 - 5 = 2 more.
    turn.Rolls = {Roll({true, true, true, true, true}, {6, 5, 2, 1, 1}),
                  Roll({false, false, false, true, true}, {6, 5, 2, 4, 3})};
    turn.Result = TurnResult{Category::Chance, {6, 5, 2, 4, 3}, false, true};
    turn.Points = 20;
    log.Turns.push_back(turn);

    const GameReview review = ReviewGame(table, log);
    ASSERT_EQ(review.Turns.size(), 1u);
    const TurnReview& t = review.Turns[0];
    ASSERT_EQ(t.Decisions.size(), 3u);
    EXPECT_NEAR(t.Decisions[0].GivenAway(), 0.0, 1e-9);   // the first roll
    EXPECT_NEAR(t.Decisions[1].GivenAway(), 0.75, 1e-9);  // held the 2
    EXPECT_EQ(t.Decisions[1].BestChoice.Held, (std::vector<int>{5, 6}));
    EXPECT_NEAR(t.Decisions[2].GivenAway(), 2.0, 1e-9);   // scored too soon
    EXPECT_EQ(t.Decisions[2].BestChoice.What, Action::Hold);
    EXPECT_EQ(t.Decisions[2].BestChoice.Held, (std::vector<int>{4, 5, 6}));

    const PlayerReview& player = review.Players[0];
    EXPECT_NEAR(player.ExpectedStart, 70 + 5 * 14.0 / 3, 1e-9);
    EXPECT_NEAR(player.GivenAway, 2.75, 1e-9);
    // Luck: 6 5 2 1 1 is worth 11 + 3 * 4.25 = 23.75 against 23.33 before
    // it; 4 3 brought the held 6 5 2 (6 + 5 + 3.5 + 2 * 4.25 = 23) to
    // 6 + 5 + 4 + 2 * 3.5 = 22.
    EXPECT_NEAR(player.Luck, (23.75 - 70.0 / 3) + (22 - 23), 1e-9);
    EXPECT_EQ(player.Final, 90);
    EXPECT_NEAR(player.ExpectedStart + player.Luck - player.GivenAway, player.Final, 1e-9);

    const auto worst = BiggestMistake(review);
    ASSERT_TRUE(worst);
    EXPECT_EQ(worst->Decision, 2u);
}

TEST(Review, FinalScoreIsExpectedStartPlusLuckLessGivenAway)
{
    PlayerCard start;
    start.TurnsLeft = 3;
    start.Ones = "2"; start.Twos = "4"; start.Threes = "9"; start.Fours = "12";
    start.Fives = "15"; start.ThreeOfAKind = "20"; start.FourOfAKind = "0";
    start.LargeStraight = "40"; start.FullHouse = "25";
    start.Quintok = "50";
    // Open: SIXES (the bonus within reach), SMALL STRAIGHT and CHANCE.
    for (const RollMode mode : {RollMode::Collective, RollMode::Individual}) {
        const Table table = SolveFor(mode, start);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " seed " << seed);
            GameState state;
            state.Players[0] = start;
            state.Players[1] = start;
            const Match match = test::RandomMatch(2, mode == RollMode::Collective, seed, state);
            ASSERT_TRUE(match.IsOver());
            const GameLog& log = match.Log();
            const GameReview review = ReviewGame(table, log);
            ASSERT_EQ(review.Turns.size(), log.Turns.size());
            for (int p = 0; p < 2; ++p) {
                const PlayerReview& player = review.Players[static_cast<std::size_t>(p)];
                ASSERT_TRUE(player.Played);
                EXPECT_EQ(player.Final, CalculateTotals(match.Card(p)).TotalScore);
                EXPECT_NEAR(player.ExpectedStart + player.Luck - player.GivenAway, player.Final,
                            1e-6);
                EXPECT_GE(player.GivenAway, -1e-9);
            }
            for (const TurnReview& turn : review.Turns) {
                for (const DecisionReview& d : turn.Decisions) {
                    EXPECT_TRUE(d.Known);
                    EXPECT_GE(d.GivenAway(), -1e-9);
                }
            }
        }
    }
}

}  // namespace
}  // namespace quintok::expert
