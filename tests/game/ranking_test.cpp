#include "game/ranking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quintok {
namespace {

struct RankingCase {
    const char* name;
    std::vector<std::int32_t> totals;  // by player index
    std::vector<std::string> lines;
};

void PrintTo(const RankingCase& c, std::ostream* out) { *out << c.name; }

class Ranking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, ListsThePlayersHighestTotalFirstAndTiedPlayersShareAPlace) {
    EXPECT_EQ(RankingLines(GetParam().totals), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Games, Ranking,
    ::testing::Values(
        RankingCase{"two players, the second ahead",
                    {198, 245},
                    {"1. Player 2 — 245", "2. Player 1 — 198"}},
        RankingCase{"two players level",
                    {150, 150},
                    {"1. Player 1 — 150", "1. Player 2 — 150"}},
        RankingCase{"four players, two tied for second",
                    {180, 245, 312, 245},
                    {"1. Player 3 — 312", "2. Player 2 — 245", "2. Player 4 — 245",
                     "4. Player 1 — 180"}},
        RankingCase{"four players, three tied for first",
                    {90, 90, 40, 90},
                    {"1. Player 1 — 90", "1. Player 2 — 90", "1. Player 4 — 90",
                     "4. Player 3 — 40"}},
        RankingCase{"three players, a four-digit total and a nought",
                    {0, 1375, 12},
                    {"1. Player 2 — 1375", "2. Player 3 — 12", "3. Player 1 — 0"}}));

// A game whose active cards are all finished, with totals 30, 98 (63 in the
// upper section earns the bonus of 35) and 50.
GameState FinishedGame() {
    GameState game;
    game.InitializeGame(3);
    for (int p = 0; p < 3; ++p) game.Players[p].TurnsLeft = 0;
    game.Players[0].Chance = "30";
    game.Players[1].Sixes = "18";
    game.Players[1].Fives = "25";
    game.Players[1].Fours = "20";
    game.Players[2].Quintok = "50";
    // A card beyond the player count, finished or not, takes no part.
    game.Players[3].Chance = "400";
    return game;
}

TEST(RankingPlaces, GivesEachPlayerIndexItsPlaceAndTotalAsTheLinesDo) {
    const std::vector<std::int32_t> totals = {10, 30, 30, 5};
    EXPECT_EQ(RankingPlaces(totals), (std::vector<RankingPlace>{{1, 1, 30}, {1, 2, 30}, {3, 0, 10},
                                                                {4, 3, 5}}));
    EXPECT_TRUE(FinalPlaces(FinishedGame(), 1).empty());
    EXPECT_EQ(FinalPlaces(FinishedGame(), 3).size(), 3u);
}

TEST(FinalRanking, RanksTheTotalsOfTheActiveCardsOnceEveryOneIsFinished) {
    EXPECT_EQ(FinalRanking(FinishedGame(), 3),
              (std::vector<std::string>{"1. Player 2 — 98", "2. Player 3 — 50",
                                        "3. Player 1 — 30"}));
}

TEST(FinalRanking, IsEmptyWhileACardHasTurnsLeftAndForOnePlayer) {
    for (int p = 0; p < 3; ++p) {
        GameState game = FinishedGame();
        game.Players[p].TurnsLeft = 1;
        EXPECT_TRUE(FinalRanking(game, 3).empty()) << "player " << p + 1 << " still playing";
    }
    EXPECT_TRUE(FinalRanking(FinishedGame(), 1).empty());
    EXPECT_TRUE(FinalRanking(FinishedGame(), 0).empty()) << "a count below 1 means one player";
    EXPECT_EQ(FinalRanking(FinishedGame(), 2),
              (std::vector<std::string>{"1. Player 2 — 98", "2. Player 1 — 30"}));
}

}  // namespace
}  // namespace quintok
