// Whole games driven the way the windows drive them: a roll button starts a
// turn, the dice roller rolls and submits, and closing it charges the turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "game/card.h"
#include "game/dice.h"
#include "game/scoring.h"
#include "tests/support/scripted_random.h"

namespace quintok {
namespace {

using testing::ScriptedRandom;

struct PlannedTurn {
    std::vector<int> faces;  // what the dice show after rolling
    std::string category;    // empty: the player closes the roller without submitting
};

// Thirteen charged turns plus one extra five of a kind, which costs no turn.
// The last turn differs per player so that no card could pass for another.
std::vector<PlannedTurn> PlanFor(int player) {
    std::vector<PlannedTurn> plan = {
        {{1, 1, 1, 2, 3}, "ONES"},            // 3
        {{2, 2, 2, 5, 6}, "TWOS"},            // 6
        {{3, 1, 3, 1, 3}, "THREES"},          // 9
        {{4, 6, 4, 6, 4}, "FOURS"},           // 12
        {{5, 5, 5, 1, 2}, "FIVES"},           // 15
        {{6, 6, 6, 1, 1}, "SIXES"},           // 18: upper 63, bonus 35
        {{4, 3, 6, 1, 2}, "SMALL STRAIGHT"},  // 30
        {{2, 3, 4, 5, 6}, "LARGE STRAIGHT"},  // 40
        {{5, 3, 5, 3, 5}, "FULL HOUSE"},      // 25
        {{6, 2, 6, 1, 6}, "3 OF A KIND"},     // 21
        {{2, 2, 6, 2, 2}, "4 OF A KIND"},     // 14
        {{4, 4, 4, 4, 4}, "QUINTOK"},         // 50
        {{5, 5, 5, 5, 5}, "QUINTOK"},         // +100, bonus roll
    };
    if (player == 0) {
        plan.push_back({{1, 2, 3, 4, 5}, ""});
    } else {
        plan.push_back({{6, 6, 5, 5, player}, "CHANCE"});
    }
    return plan;
}

std::int32_t ExpectedTotal(int player) {
    const std::int32_t upper = 63 + 35;
    const std::int32_t lower = 30 + 40 + 25 + 21 + 14 + 150;
    return upper + lower + (player == 0 ? 0 : 22 + player);
}

void RollTo(DiceRoller& roller, ScriptedRandom& random, const std::vector<int>& faces) {
    random.QueueFaces(faces);
    if (roller.RollCollectively) {
        roller.RollUnheldDice();
    } else {
        for (int k = 1; k <= 5; ++k) roller.RollDie(k);
    }
}

// One visit to the dice roller; returns what EndTurn reported.
bool PlayTurn(GameState& game, int p, ScriptedRandom& random, bool collective,
              const PlannedTurn& turn) {
    DiceRoller roller(random);
    roller.StartTurn(collective);
    RollTo(roller, random, turn.faces);
    if (!turn.category.empty()) {
        const std::vector<std::string> offered = ListOpenCategories(game.CurrentCard);
        EXPECT_NE(std::find(offered.begin(), offered.end(), turn.category), offered.end());
        const SubmitResult result = SubmitToCategory(turn.category, roller.Dice, game.CurrentCard);
        EXPECT_NE(result.Outcome, SubmitOutcome::Refused) << static_cast<int>(result.Reason);
        if (result.Outcome == SubmitOutcome::AcceptedBonusRoll) roller.BonusRoll = true;
    }
    game.ConsumeTurn(roller.BonusRoll);
    return game.EndTurn(p);
}

class WholeGame : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(WholeGame, EveryCardFinishesOnItsThirteenthChargedTurnWithItsTotal) {
    const auto [players, collective] = GetParam();
    GameState game;
    game.InitializeGame(players);
    ScriptedRandom random;

    // Round robin over the players, each working through its own plan.
    std::vector<std::vector<PlannedTurn>> plans;
    for (int p = 0; p < players; ++p) plans.push_back(PlanFor(p));
    for (std::size_t t = 0; t < plans[0].size(); ++t) {
        for (int p = 0; p < players; ++p) {
            SCOPED_TRACE("player " + std::to_string(p) + ", visit " + std::to_string(t));
            ASSERT_TRUE(game.BeginTurn(p));
            const bool finished = PlayTurn(game, p, random, collective, plans[p][t]);
            EXPECT_EQ(finished, t + 1 == plans[p].size());
        }
    }

    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_EQ(random.Overdrawn(), 0);
    for (int p = 0; p < players; ++p) {
        SCOPED_TRACE(p);
        const PlayerCard& card = game.Players[static_cast<std::size_t>(p)];
        EXPECT_EQ(card.TurnsLeft, 0);
        EXPECT_EQ(card.Quintok, "150");
        EXPECT_EQ(CalculateTotals(card).TotalScore, ExpectedTotal(p));
        EXPECT_EQ(HighScoreTotal(CalculateTotals(card)), ExpectedTotal(p));
        EXPECT_FALSE(game.BeginTurn(p));
    }
    for (int p = players; p < MaxPlayers; ++p) {
        EXPECT_EQ(game.Players[static_cast<std::size_t>(p)], PlayerCard{});
    }
}

INSTANTIATE_TEST_SUITE_P(OneToFourPlayersInBothRollModes, WholeGame,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::Bool()));

}  // namespace
}  // namespace quintok
