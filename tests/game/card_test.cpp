/*
 * Tests with GoogleTest the score card and the turn cycle of a game: how a cell's number is read,
 * the totals with the upper bonus, the total handed to the high scores, how a new game resets
 * cards, and how BeginTurn, ConsumeTurn and EndTurn move a card through a turn. Cards are built
 * from FreshCard and the two helpers here. Most checks compare whole cards or whole GameState
 * fields, so a change to any field the code should leave alone fails the test.
 */
#include "game/card.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/fresh_card.h"

namespace quintok {
namespace {

using test::FreshCard;

// Only the six upper cells differ from a fresh card, so the totals and the shortfall depend on
// these cells alone.
PlayerCard UpperCard(const char* ones, const char* twos, const char* threes, const char* fours,
                     const char* fives, const char* sixes) {
    PlayerCard card = FreshCard();
    card.Ones = ones;
    card.Twos = twos;
    card.Threes = threes;
    card.Fours = fours;
    card.Fives = fives;
    card.Sixes = sixes;
    return card;
}

// A card somewhere in the middle of a game, different from a fresh one in every field.
PlayerCard CardInPlay() {
    // The upper cells sum to 3+4+9+0+15+18 = 49, below the bonus line of 63; the lower cells below
    // sum to 21+0+25+30+40+150+22 = 288, so the total is 337.
    PlayerCard card = UpperCard("3", "4", "9", "0", "15", "18");
    card.TurnsLeft = 2;
    card.ThreeOfAKind = "21";
    card.FourOfAKind = "0";
    card.FullHouse = "25";
    card.SmallStraight = "30";
    card.LargeStraight = "40";
    card.Quintok = "150";
    card.Chance = "22";
    return card;
}

TEST(CellValue, ReadsTheNumberACellBeginsWith) {
    struct Case {
        const char* cell;
        std::int32_t value;
    };
    // Only the digits a cell begins with count: "18x" gives 18, while "x18" and the empty cell
    // give 0.
    const Case cases[] = {
        {"", 0}, {"0", 0}, {"7", 7}, {"25", 25}, {"150", 150}, {"32750", 32750},
        {"18x", 18}, {"x18", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(CellValue(c.cell), c.value);
    }
}

TEST(InitializePlayer, GivesThirteenTurnsAndOpensEveryCell) {
    PlayerCard card = CardInPlay();
    InitializePlayer(card);
    // Comparing the whole card means that every cell CardInPlay filled must be cleared and
    // TurnsLeft must be 13.
    PlayerCard expected;
    expected.TurnsLeft = 13;
    EXPECT_EQ(card, expected);
}

TEST(CalculateTotals, AddsTheBonusOnlyFromAnUpperSumOfSixtyThree) {
    struct Case {
        const char* name;
        PlayerCard card;
        CardTotals totals;
    };
    // The bonus of 35 appears in the first field: an upper sum of 63 gives 98 and 67 gives 102,
    // while 62 and 61 stay as they are and the lower subtotal stays 0.
    const Case cases[] = {
        {"fresh card", FreshCard(), {0, 0, 0}},
        {"upper 61", UpperCard("3", "8", "12", "16", "10", "12"), {61, 0, 61}},
        {"upper 67", UpperCard("3", "8", "12", "16", "10", "18"), {102, 0, 102}},
        {"upper 62", UpperCard("2", "6", "9", "12", "15", "18"), {62, 0, 62}},
        {"upper 63", UpperCard("3", "6", "9", "12", "15", "18"), {98, 0, 98}},
        {"open cells count 0", UpperCard("", "", "", "", "", "18"), {18, 0, 18}},
        {"card in play", CardInPlay(), {49, 288, 337}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalculateTotals(c.card), c.totals);
    }
}

TEST(UpperBonusShortfall, IsWhatTheUpperCellsLackOfSixtyThreeAndNothingOnceItIsReached) {
    struct Case {
        const char* name;
        PlayerCard card;
        std::int32_t shortfall;
    };
    // The shortfall is 63 minus the upper sum, never below 0: 63 for a fresh card, 63 - 18 = 45,
    // and for the card in play 63 - 49 = 14.
    const Case cases[] = {
        {"fresh card", FreshCard(), 63},
        {"upper 62", UpperCard("2", "6", "9", "12", "15", "18"), 1},
        {"upper 63", UpperCard("3", "6", "9", "12", "15", "18"), 0},
        {"upper 67", UpperCard("3", "8", "12", "16", "10", "18"), 0},
        {"open cells count 0", UpperCard("", "", "", "", "", "18"), 45},
        // The lower section does not count towards the bonus.
        {"card in play", CardInPlay(), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UpperBonusShortfall(c.card), c.shortfall);
    }
}

TEST(CalculateTotals, KeepsATotalBeyondSixteenBitsExact) {
    // The lower cells give 32750 + 30 = 32780 and the upper 63 + 35 = 98, so the total is 32878,
    // above 32767, the largest 16-bit value.
    PlayerCard card = UpperCard("3", "6", "9", "12", "15", "18");
    card.Quintok = "32750";
    card.Chance = "30";
    const CardTotals totals = CalculateTotals(card);
    EXPECT_EQ(totals.LowerSubtotal, 32780);
    EXPECT_EQ(totals.TotalScore, 32878);
}

TEST(HighScoreTotal, HandsATotalAboveSixteenBitsOnAsTheLargestValue) {
    struct Case {
        std::int32_t total;
        std::int16_t handedOn;
    };
    // Totals from 0 to 32767 are handed on unchanged; 32768 and 32878 are both handed on as 32767.
    const Case cases[] = {{0, 0}, {378, 378}, {32767, 32767}, {32768, 32767}, {32878, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(HighScoreTotal(CardTotals{0, c.total, c.total}), c.handedOn);
    }
}

TEST(InitializeGame, ResetsTheActiveCardsInAscendingOrderAndLeavesTheRestAlone) {
    GameState game;
    for (PlayerCard& card : game.Players) card = CardInPlay();
    game.CurrentCard = CardInPlay();
    // This makes the current card differ from every player's card, so any copy from a player's
    // card into it would be caught.
    game.CurrentCard.Chance = "5";
    game.CurrentPlayer = 3;
    const PlayerCard currentBefore = game.CurrentCard;

    std::vector<int> announced;
    // The observer is called once for each reset card, in ascending order, after that card is
    // reset.
    game.InitializeGame(3, [&](int p) {
        // The card is already reset when its column is told to refresh.
        EXPECT_EQ(game.Players[static_cast<std::size_t>(p)], FreshCard());
        announced.push_back(p);
    });

    EXPECT_EQ(announced, (std::vector<int>{0, 1, 2}));
    for (int p = 0; p < 3; ++p) EXPECT_EQ(game.Players[static_cast<std::size_t>(p)], FreshCard());
    // Card 3 lies beyond the three players and keeps its cells; the current card and the current
    // player stay as they were.
    EXPECT_EQ(game.Players[3], CardInPlay());
    EXPECT_EQ(game.CurrentCard, currentBefore);
    EXPECT_EQ(game.CurrentPlayer, 3);
}

TEST(InitializeGame, ClampsAPlayerCountOutsideOneToFour) {
    struct Case {
        int requested;
        int reset;
    };
    // A count below 1 resets one card and a count above 4 resets four; the cards left over keep
    // the TurnsLeft of 0 that a new GameState gives them.
    const Case cases[] = {{-2, 1}, {0, 1}, {1, 1}, {4, 4}, {5, 4}, {100, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        GameState game;
        int announced = 0;
        game.InitializeGame(c.requested, [&](int) { ++announced; });
        EXPECT_EQ(announced, c.reset);
        for (int p = 0; p < MaxPlayers; ++p) {
            EXPECT_EQ(game.Players[static_cast<std::size_t>(p)].TurnsLeft, p < c.reset ? 13 : 0);
        }
    }
}

TEST(InitializeGame, WorksWithoutAnObserver) {
    GameState game;
    game.Players[1] = CardInPlay();
    // InitializeGame accepts a call without an observer.
    game.InitializeGame(2);
    EXPECT_EQ(game.Players[1], FreshCard());
}

TEST(BeginTurn, CopiesTheCardOfAPlayerWithTurnsLeft) {
    GameState game;
    game.InitializeGame(4);
    game.Players[2] = CardInPlay();
    ASSERT_TRUE(game.BeginTurn(2));
    EXPECT_EQ(game.CurrentCard, CardInPlay());
    EXPECT_EQ(game.CurrentPlayer, 2);
}

TEST(BeginTurn, RefusesAFinishedCardOrAnUnknownPlayerAndChangesNothing) {
    GameState game;
    game.InitializeGame(2);
    game.Players[1].TurnsLeft = 0;
    ASSERT_TRUE(game.BeginTurn(0));
    // The snapshot is taken after a successful BeginTurn, so each refusal below has to leave a
    // started turn untouched.
    const GameState before = game;

    // Card 3 never took part in this game, so it has no turns either.
    for (int p : {1, 3, -1, 4}) {
        SCOPED_TRACE(p);
        EXPECT_FALSE(game.BeginTurn(p));
        EXPECT_EQ(game.CurrentCard, before.CurrentCard);
        EXPECT_EQ(game.CurrentPlayer, before.CurrentPlayer);
        EXPECT_EQ(game.Players, before.Players);
    }
}

TEST(TurnCycle, ClosingTheRollerWithoutSubmittingCostsATurnAndNoCell) {
    GameState game;
    game.InitializeGame(1);
    game.Players[0] = CardInPlay();
    ASSERT_TRUE(game.BeginTurn(0));
    // CardInPlay has 2 turns left: the turn spent leaves 1, so EndTurn gives false, and since the
    // current card was never changed the cells come back as they were.
    game.ConsumeTurn(false);
    EXPECT_FALSE(game.EndTurn(0));

    PlayerCard expected = CardInPlay();
    expected.TurnsLeft = 1;
    EXPECT_EQ(game.Players[0], expected);
}

TEST(TurnCycle, ABonusRollOnTheLastTurnKeepsTheCardInPlay) {
    GameState game;
    game.InitializeGame(1);
    game.Players[0].TurnsLeft = 1;
    ASSERT_TRUE(game.BeginTurn(0));
    game.CurrentCard.Quintok = "150";
    // A bonus roll does not spend the turn: TurnsLeft stays at 1, yet EndTurn still copies the
    // Quintok written into the current card back to the player.
    game.ConsumeTurn(true);
    EXPECT_FALSE(game.EndTurn(0));
    EXPECT_EQ(game.Players[0].TurnsLeft, 1);
    EXPECT_EQ(game.Players[0].Quintok, "150");
    EXPECT_TRUE(game.BeginTurn(0));
}

TEST(TurnCycle, TheLastTurnFinishesTheCardEvenWithoutASubmission) {
    GameState game;
    game.InitializeGame(1);
    game.Players[0].TurnsLeft = 1;
    ASSERT_TRUE(game.BeginTurn(0));
    // Spending the last turn brings TurnsLeft to 0, and EndTurn gives true even though no cell was
    // filled.
    game.ConsumeTurn(false);
    EXPECT_TRUE(game.EndTurn(0));
    EXPECT_EQ(game.Players[0].TurnsLeft, 0);
    EXPECT_FALSE(game.BeginTurn(0));
}

TEST(TurnCycle, TurnsInAnyOrderChangeOnlyTheCardOfThePlayerWhoRolled) {
    GameState game;
    game.InitializeGame(3);
    // Player 2 rolls three times (13 → 10), player 0 twice (→ 11) and player 1 once (→ 12); each
    // turn writes a different Chance, so a copy into the wrong card would show.
    const int order[] = {2, 2, 0, 2, 1, 0};
    const char* chances[] = {"10", "11", "12", "13", "14", "15"};
    for (std::size_t turn = 0; turn < std::size(order); ++turn) {
        const int p = order[turn];
        SCOPED_TRACE(turn);
        const auto before = game.Players;
        ASSERT_TRUE(game.BeginTurn(p));
        game.CurrentCard.Chance = chances[turn];
        game.ConsumeTurn(false);
        game.EndTurn(p);
        for (int q = 0; q < MaxPlayers; ++q) {
            const auto i = static_cast<std::size_t>(q);
            if (q != p) {
                EXPECT_EQ(game.Players[i], before[i]);
            }
        }
        EXPECT_EQ(game.Players[static_cast<std::size_t>(p)].Chance, chances[turn]);
    }
    EXPECT_EQ(game.Players[0].TurnsLeft, 11);
    EXPECT_EQ(game.Players[1].TurnsLeft, 12);
    EXPECT_EQ(game.Players[2].TurnsLeft, 10);
}

TEST(NextPlayerWithTurns, IsTheNextColumnWithTurnsLeftWrappingRoundToThePlayerLast) {
    struct Case {
        const char* name;
        int players;
        std::vector<int> turnsLeft;  // of cards 0 to players - 1
        int after;
        std::optional<int> next;
    };
    // The search starts at the column after the given one, wraps round, and checks the given
    // column last; only columns below the player count take part.
    const Case cases[] = {
        {"the next column", 4, {12, 13, 13, 13}, 0, 1},
        {"the last column wraps to the first", 4, {12, 12, 12, 12}, 3, 0},
        {"finished players are passed over", 4, {12, 0, 0, 13}, 0, 3},
        {"passing over wraps too", 3, {0, 5, 0}, 2, 1},
        {"the player alone with turns goes again", 3, {0, 4, 0}, 1, 1},
        {"one player goes again", 1, {7}, 0, 0},
        {"nobody has turns left", 4, {0, 0, 0, 0}, 2, std::nullopt},
        {"cards beyond the game do not count", 2, {0, 0}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState game;
        // Every card starts with 13 turns, so the last case shows that cards beyond the player
        // count are passed over although they have turns left.
        for (PlayerCard& card : game.Players) card.TurnsLeft = 13;
        for (std::size_t p = 0; p < c.turnsLeft.size(); ++p)
            game.Players[p].TurnsLeft = static_cast<std::int16_t>(c.turnsLeft[p]);
        EXPECT_EQ(game.NextPlayerWithTurns(c.after, c.players), c.next);
    }
}

TEST(TurnCycle, NewGameInTheMiddleOfAGameRestoresFreshCards) {
    GameState game;
    game.InitializeGame(2);
    for (int p : {0, 1, 0}) {
        ASSERT_TRUE(game.BeginTurn(p));
        game.CurrentCard.Fives = "10";
        game.ConsumeTurn(false);
        game.EndTurn(p);
    }
    // A new game in the middle of a game resets both cards, including the Fives written during
    // play and the turns spent.
    game.InitializeGame(2);
    EXPECT_EQ(game.Players[0], FreshCard());
    EXPECT_EQ(game.Players[1], FreshCard());
}

}  // namespace
}  // namespace quintok
