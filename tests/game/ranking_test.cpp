/*
 * Checks Rank and FinalRanking. Rank orders totals given by player index, highest first, and gives
 * tied players a shared place. FinalRanking ranks only the first given number of cards of a
 * GameState, and only once all of them have no turns left. Rank's cases are table-driven through a
 * parameterized test.
 */
#include "game/ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace quintok {
namespace {

struct RankingCase {
    const char* name;
    std::vector<std::int32_t> totals;  // by player index
    std::vector<RankedPlayer> ranking;  // place, player index, total
};

// Gives each parameterized case its own name in gtest's output, instead of a dump of its bytes.
void PrintTo(const RankingCase& c, std::ostream* out) { *out << c.name; }

}  // namespace

// Defined in namespace quintok, next to RankedPlayer, so gtest finds it by argument-dependent
// lookup when printing rankings that differ.
void PrintTo(const RankedPlayer& r, std::ostream* out) {
    *out << "{place " << r.Place << ", player index " << r.Player << ", total " << r.Total << "}";
}

namespace {

class Ranking : public ::testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, ListsThePlayersHighestTotalFirstAndTiedPlayersShareAPlace) {
    EXPECT_EQ(Rank(GetParam().totals), GetParam().ranking);
}

// After a tie the next place skips the shared ones: totals 180, 245, 312, 245 give places 1, 2, 2,
// 4. Tied players are listed lowest index first.
INSTANTIATE_TEST_SUITE_P(
    Games, Ranking,
    ::testing::Values(
        RankingCase{"two players, the second ahead",
                    {198, 245},
                    {{1, 1, 245}, {2, 0, 198}}},
        RankingCase{"two players level",
                    {150, 150},
                    {{1, 0, 150}, {1, 1, 150}}},
        RankingCase{"four players, two tied for second",
                    {180, 245, 312, 245},
                    {{1, 2, 312}, {2, 1, 245}, {2, 3, 245},
                     {4, 0, 180}}},
        RankingCase{"four players, three tied for first",
                    {90, 90, 40, 90},
                    {{1, 0, 90}, {1, 1, 90}, {1, 3, 90},
                     {4, 2, 40}}},
        RankingCase{"three players, a four-digit total and a nought",
                    {0, 1375, 12},
                    {{1, 1, 1375}, {2, 2, 12}, {3, 0, 0}}}));

// A game whose active cards are all finished, with totals 30, 98 (63 in the
// upper section earns the bonus of 35) and 50.
GameState FinishedGame() {
    GameState game;
    game.InitializeGame(3);
    for (int p = 0; p < 3; ++p) game.Players[p].TurnsLeft = 0;
    game.Players[0].Chance = "30";
    game.Players[1].Sixes = "18";
    game.Players[1].Fives = "25";
    // 18 + 25 + 20 = 63 reaches the upper bonus, so player 1 totals 98.
    game.Players[1].Fours = "20";
    game.Players[2].Quintok = "50";
    // A card beyond the player count, finished or not, takes no part.
    game.Players[3].Chance = "400";
    return game;
}

TEST(FinalRanking, RanksTheTotalsOfTheActiveCardsOnceEveryOneIsFinished) {
    EXPECT_EQ(FinalRanking(FinishedGame(), 3),
              (std::vector<RankedPlayer>{{1, 1, 98}, {2, 2, 50},
                                        {3, 0, 30}}));
}

TEST(FinalRanking, IsEmptyWhileACardHasTurnsLeftAndForOnePlayer) {
    for (int p = 0; p < 3; ++p) {
        GameState game = FinishedGame();
        game.Players[p].TurnsLeft = 1;
        EXPECT_TRUE(FinalRanking(game, 3).empty()) << "player " << p + 1 << " still playing";
    }
    EXPECT_TRUE(FinalRanking(FinishedGame(), 1).empty());
    // A count below one is read as a single player, and one player gets no ranking.
    EXPECT_TRUE(FinalRanking(FinishedGame(), 0).empty()) << "a count below 1 means one player";
    // With a count of two, only the first two cards are ranked, even though card 2 has the middle
    // total.
    EXPECT_EQ(FinalRanking(FinishedGame(), 2),
              (std::vector<RankedPlayer>{{1, 1, 98}, {2, 0, 30}}));
}

}  // namespace
}  // namespace quintok
