// A game pushed to the edge: one player collects extra five-of-a-kinds until
// the QUINTOK cell stops at its 16-bit limit, then finishes the card. The
// total beyond 32,767 reaches the top ten as 32,767 and lists cleanly.
#include <gtest/gtest.h>

#include "game/card.h"
#include "game/dice.h"
#include "game/scoring.h"
#include "tests/support/scripted_random.h"
#include "storage/highscores.h"
#include "storagetest.h"

namespace quintok::test {
namespace {

// One turn as the windows play it: roll all five dice once (collective
// mode), submit, and charge the turn on closing unless it was a bonus roll.
SubmitOutcome PlayTurn(GameState& game, quintok::testing::ScriptedRandom& random, int face,
                       const std::string& category)
{
    EXPECT_TRUE(game.BeginTurn(0));
    DiceRoller roller(random);
    roller.StartTurn(true);
    random.QueueFaces({face, face, face, face, face});
    roller.RollUnheldDice();
    const SubmitResult result = SubmitToCategory(category, roller.Dice, game.CurrentCard);
    if (result.Outcome == SubmitOutcome::AcceptedBonusRoll)
        roller.BonusRoll = true;
    game.ConsumeTurn(roller.BonusRoll);
    game.EndTurn(0);
    return result.Outcome;
}

TEST(LongGame, BonusesStopAtTheCellLimitAndTheTotalEntersTheTopTenAsTheLargestScore)
{
    GameState game;
    game.InitializeGame(1);
    quintok::testing::ScriptedRandom random;

    ASSERT_EQ(PlayTurn(game, random, 6, "QUINTOK"), SubmitOutcome::Accepted);
    // 327 extra five-of-a-kinds take the cell from 50 to 32,750; the next
    // ones would pass 32,767, so the cell stays while each is still a bonus.
    for (int bonus = 1; bonus <= 330; ++bonus) {
        ASSERT_EQ(PlayTurn(game, random, 1 + bonus % 6, "QUINTOK"),
                  SubmitOutcome::AcceptedBonusRoll)
            << "bonus " << bonus;
    }
    EXPECT_EQ(game.Players[0].Quintok, "32750");
    EXPECT_EQ(game.Players[0].TurnsLeft, 12);

    // Twelve more turns finish the card: sixes in every other category.
    for (std::string_view name : CategoryNames) {
        if (name != "QUINTOK")
            PlayTurn(game, random, 6, std::string(name));
    }
    EXPECT_EQ(random.Pending(), 0u);
    ASSERT_EQ(game.Players[0].TurnsLeft, 0);

    const CardTotals totals = CalculateTotals(game.Players[0]);
    // Sixes: 30 (no bonus: 63 needs more), 3 and 4 of a kind 30 each, full
    // house 25, chance 30, straights and the other upper cells 0.
    EXPECT_EQ(totals.TotalScore, 32750 + 30 + 30 + 30 + 25 + 30);
    EXPECT_EQ(HighScoreTotal(totals), 32767);

    TempFolder folder;
    HighScoreTable table(folder.Path());
    table.LoadHighScores();
    ASSERT_TRUE(table.RecordHighScore(0, totals.TotalScore, [](auto&&...) {
        return QStringLiteral("Lucky");
    }));
    EXPECT_TRUE(ReadBytes(folder.File(HighScoresFileName)).startsWith("1,32767,\"Lucky          \"\r\n2,0,"));
    const QString listing = table.ListHighScores(QString());
    EXPECT_TRUE(listing.startsWith(QStringLiteral("1") + QString(20, u' ') + QStringLiteral("32767")
                                   + QString(16, u' ') + QStringLiteral("Lucky          \r\n2")));
}

}  // namespace
}  // namespace quintok::test
