// The match model without any window: the turn cycle, whose turn comes next,
// the end of each card and of the game, and turn results replayed.

#include "game/match.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "tests/support/fresh_card.h"

namespace quintok {

// Lets failed expectations print a TurnResult readably. The scored category is shown by indexing
// CategoryNames with the enum's value, or as "nothing", followed by the five dice, then a note for
// a bonus roll and for a turn in which no die was rolled.
void PrintTo(const TurnResult& t, std::ostream* out) {
    *out << "{" << (t.Scored ? CategoryNames[static_cast<int>(*t.Scored)] : "nothing") << ", dice";
    for (const auto d : t.Dice) *out << ' ' << d;
    *out << (t.BonusRoll ? ", bonus roll" : "") << (t.DiceRolled ? "}" : ", no die rolled}");
}

namespace {

using test::FreshCard;

// With QUINTOK already holding 50, these five fours are the extra five of a kind that earns a
// bonus roll.
constexpr DiceValues FiveFours{4, 4, 4, 4, 4};

// These helpers give only three members, so the fourth, whether any die was rolled, keeps its
// default. The results they build are charged as rolled turns throughout, unlike the explicit
// `{..., false, false}` results below.
TurnResult Scored(Category category, DiceValues dice) { return {category, dice, false}; }
// With no dice given, the value-initialized DiceValues still counts as a rolled, charged turn, as
// the PlayTurn calls below show.
TurnResult Closed(DiceValues dice = {}) { return {std::nullopt, dice, false}; }
TurnResult Bonus(DiceValues dice) { return {Category::Quintok, dice, true}; }

// A game of players read back with the given cards, between two turns.
Match WithCards(std::vector<PlayerCard> cards) {
    // The cards fill the first slots and the rest stay default, so cards.size() must not exceed
    // the slots in Players. The Match starts between two turns, with no turn open.
    GameState state;
    for (std::size_t p = 0; p < cards.size(); ++p) state.Players[p] = cards[p];
    return Match(static_cast<int>(cards.size()), state);
}

TEST(Match, ATurnScoresChargesPutsTheCardBackAndNamesWhoIsNext) {
    Match match;
    match.NewGame(3);
    ASSERT_TRUE(match.BeginTurn(0));
    EXPECT_TRUE(match.TurnInProgress());
    EXPECT_EQ(match.CurrentPlayer(), 0);
    EXPECT_EQ(match.CurrentCard(), FreshCard());

    // 3 2 3 2 3 is three threes and two twos, a full house worth a flat 25. Since nothing is in
    // the upper section, the totals carry 25 twice and 0 once.
    const TurnReport report = match.EndTurn(Scored(Category::FullHouse, {3, 2, 3, 2, 3}));
    EXPECT_TRUE(report.Played);
    EXPECT_EQ(report.Player, 0);
    EXPECT_EQ(report.Scored, Category::FullHouse);
    EXPECT_EQ(report.Points, 25);
    EXPECT_EQ(report.Totals, (CardTotals{0, 25, 25}));
    EXPECT_EQ(report.TurnsLeft, 12);
    EXPECT_FALSE(report.CardFinished);
    EXPECT_FALSE(report.GameOver);
    EXPECT_EQ(report.Next, 1);
    EXPECT_FALSE(match.TurnInProgress());
    EXPECT_EQ(match.NextPlayer(), 1);

    // Only the turn count and the FullHouse text "25" differ from a fresh card, so cells are
    // compared as strings.
    PlayerCard expected = FreshCard();
    expected.TurnsLeft = 12;
    expected.FullHouse = "25";
    EXPECT_EQ(match.Card(0), expected);
    EXPECT_EQ(match.Card(1), FreshCard());
    EXPECT_EQ(match.Card(2), FreshCard());
}

TEST(Match, ClosingTheRollerWithNothingScoredCostsTheTurnAndNoCell) {
    Match match;
    match.NewGame(2);
    ASSERT_TRUE(match.BeginTurn(1));
    // No category is given, so the turn is charged (13 to 12) but no cell changes. Player 1 is
    // last of two, so the next player wraps to 0.
    const TurnReport report = match.EndTurn(Closed({1, 2, 3, 4, 6}));
    EXPECT_TRUE(report.Played);
    EXPECT_EQ(report.Scored, std::nullopt);
    EXPECT_EQ(report.Points, 0);
    EXPECT_EQ(report.TurnsLeft, 12);
    PlayerCard expected = FreshCard();
    expected.TurnsLeft = 12;
    EXPECT_EQ(match.Card(1), expected);
    EXPECT_EQ(report.Next, 0);
}

// A roller opened by a stray key and closed before its first roll: the turn
// had not begun. It costs nothing, and whose turn it is stays as it was;
// a turn that had not begun scores nothing.
TEST(Match, ATurnClosedBeforeAnyDieWasRolledCostsNothingAndLeavesWhoIsNext) {
    Match match;
    match.NewGame(3);
    ASSERT_TRUE(match.BeginTurn(2));
    // The fourth member is false: no die was rolled. EndTurn still reports Played and closes the
    // turn, but TurnsLeft stays at 13 and the card is untouched.
    const TurnReport report = match.EndTurn({std::nullopt, {}, false, false});
    EXPECT_TRUE(report.Played);
    EXPECT_EQ(report.TurnsLeft, 13);
    EXPECT_EQ(match.Card(2), FreshCard());
    EXPECT_EQ(report.Next, 0);
    EXPECT_EQ(match.NextPlayer(), 0);
    EXPECT_FALSE(match.TurnInProgress());

    // Charged as usual once a die was rolled.
    ASSERT_TRUE(match.BeginTurn(2));
    EXPECT_EQ(match.EndTurn(Closed({1, 2, 3, 4, 6})).TurnsLeft, 12);

    // Nothing is scored without a roll.
    ASSERT_TRUE(match.BeginTurn(1));
    // A category with no roll is refused: Played is false and the turn stays open for another
    // EndTurn.
    const TurnReport refused = match.EndTurn({Category::Chance, {}, false, false});
    EXPECT_FALSE(refused.Played);
    EXPECT_TRUE(match.TurnInProgress());
}

TEST(Match, ABonusRollOnTheLastTurnCostsNoTurnAndTheCardPlaysOn) {
    PlayerCard last = FreshCard();
    last.TurnsLeft = 1;
    last.Quintok = "50";
    PlayerCard done = FreshCard();
    done.TurnsLeft = 0;
    Match match = WithCards({done, last});

    // PlayTurn plays a whole turn for the given player at once. The 150 is the 50 already in
    // QUINTOK plus 100 for the extra five of a kind. TurnsLeft stays 1 because a bonus roll costs
    // no turn.
    const TurnReport bonus = match.PlayTurn(1, Bonus(FiveFours));
    EXPECT_TRUE(bonus.Played);
    EXPECT_TRUE(bonus.BonusRoll);
    EXPECT_EQ(bonus.Points, 150);
    EXPECT_EQ(bonus.TurnsLeft, 1);
    EXPECT_FALSE(bonus.CardFinished);
    EXPECT_FALSE(bonus.GameOver);
    EXPECT_EQ(bonus.Next, 1) << "the only card with turns left is the same player's";
    EXPECT_TRUE(match.FinalRanking().empty());

    // The closed turn charges the last turn, so both cards are at zero turns and the game is over.
    // The ranking reads place, player index, total, with player 0 last on 0.
    const TurnReport closing = match.PlayTurn(1, Closed());
    EXPECT_TRUE(closing.CardFinished);
    EXPECT_TRUE(closing.GameOver);
    EXPECT_EQ(closing.Next, std::nullopt);
    EXPECT_EQ(closing.Totals.TotalScore, 150);
    EXPECT_TRUE(match.IsOver());
    EXPECT_EQ(match.NextPlayer(), 1) << "the focus stays with the last player";
    EXPECT_EQ(match.FinalRanking(), (std::vector<RankedPlayer>{{1, 1, 150}, {2, 0, 0}}));
    EXPECT_FALSE(match.BeginTurn(1)) << "a finished card takes no turn";
}

TEST(Match, TurnsTakenOutOfOrderChangeOnlyTheirOwnCard) {
    Match match;
    match.NewGame(3);
    // A whole turn may be played for any player, not only the next one. After player 2 of three
    // the next is 0. Sixes takes 6 + 6 = 12, and chance takes 6 + 6 + 1 + 2 + 3 = 18.
    EXPECT_EQ(match.PlayTurn(2, Scored(Category::Sixes, {6, 6, 1, 2, 3})).Next, 0);
    EXPECT_EQ(match.PlayTurn(2, Scored(Category::Chance, {6, 6, 1, 2, 3})).Next, 0);
    EXPECT_EQ(match.PlayTurn(0, Closed()).Next, 1);
    EXPECT_EQ(match.Card(0).TurnsLeft, 12);
    EXPECT_EQ(match.Card(1), FreshCard());
    EXPECT_EQ(match.Card(2).TurnsLeft, 11);
    EXPECT_EQ(match.Card(2).Sixes, "12");
    EXPECT_EQ(match.Card(2).Chance, "18");
}

TEST(Match, TakesNoTurnItCannotPlay) {
    PlayerCard done = FreshCard();
    done.TurnsLeft = 0;
    Match match = WithCards({FreshCard(), done});
    // BeginTurn refuses a finished card, an index outside the player count on either side, and a
    // second turn while one is open. None of these refusals touches card 0.
    EXPECT_FALSE(match.BeginTurn(1)) << "finished";
    EXPECT_FALSE(match.BeginTurn(2)) << "no player of a game of two";
    EXPECT_FALSE(match.BeginTurn(-1));
    EXPECT_FALSE(match.EndTurn(Closed()).Played) << "no turn in progress";
    ASSERT_TRUE(match.BeginTurn(0));
    EXPECT_FALSE(match.BeginTurn(0)) << "a turn is already in progress";
    EXPECT_EQ(match.Card(0), FreshCard());
}

// The card has SIXES at 18 and QUINTOK at 50, so every result below clashes with it or carries a
// die outside the range. EndTurn must refuse each one and keep the turn open.
TEST(Match, AResultThatDoesNotFitTheCardChangesNothingAndTheTurnGoesOn) {
    PlayerCard card = FreshCard();
    card.Sixes = "18";
    card.Quintok = "50";
    struct Case {
        const char* why;
        TurnResult turn;
    };
    const Case cases[] = {
        {"a category already scored", Scored(Category::Sixes, {6, 6, 6, 1, 2})},
        {"a zero for QUINTOK holding points", Scored(Category::Quintok, {1, 2, 3, 4, 5})},
        {"a bonus roll the dice do not give", {Category::Chance, {1, 2, 3, 4, 5}, true}},
        {"an extra five of a kind without its bonus roll", Scored(Category::Quintok, FiveFours)},
        {"a bonus roll with nothing scored", {std::nullopt, FiveFours, true}},
        {"a die above six", Scored(Category::Chance, {1, 2, 3, 4, 7})},
        {"a die below nought", Closed({-1, 2, 3, 4, 5})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own match, so no refused result can leak into the next case.
        Match match = WithCards({card});
        ASSERT_TRUE(match.BeginTurn(0));
        const TurnReport report = match.EndTurn(c.turn);
        EXPECT_FALSE(report.Played);
        EXPECT_EQ(match.Card(0), card);
        EXPECT_EQ(match.CurrentCard(), card);
        EXPECT_TRUE(match.TurnInProgress());
        // A refused EndTurn leaves the turn in progress, so a plain closed result must still be
        // able to end it.
        EXPECT_TRUE(match.EndTurn(Closed()).Played) << "the turn can still end";

        Match whole = WithCards({card});
        // The same result through PlayTurn must be refused without leaving a half-open turn
        // behind.
        EXPECT_FALSE(whole.PlayTurn(0, c.turn).Played);
        EXPECT_FALSE(whole.TurnInProgress()) << "a whole turn that does not fit leaves none open";
        EXPECT_EQ(whole.Card(0), card);
    }
}

TEST(Match, NewGameInTheMiddleOfAGameDealsFreshCardsAndDropsTheTurnInProgress) {
    Match match;
    match.NewGame(2);
    match.PlayTurn(0, Scored(Category::Ones, {1, 1, 2, 3, 4}));
    match.PlayTurn(1, Closed());
    ASSERT_TRUE(match.BeginTurn(0));

    std::vector<int> reset;
    // The callback is called once for each player index in ascending order. The turn that was open
    // is dropped, so the EndTurn below finds no turn to end.
    match.NewGame(2, [&reset](int p) { reset.push_back(p); });
    EXPECT_EQ(reset, (std::vector<int>{0, 1}));
    EXPECT_FALSE(match.TurnInProgress());
    EXPECT_EQ(match.NextPlayer(), 0);
    EXPECT_EQ(match.Card(0), FreshCard());
    EXPECT_EQ(match.Card(1), FreshCard());
    EXPECT_FALSE(match.EndTurn(Scored(Category::Twos, {2, 2, 2, 3, 4})).Played)
        << "the dropped turn counts for nothing";
    EXPECT_EQ(match.Card(0), FreshCard());
    EXPECT_TRUE(match.BeginTurn(1));
}

// Two players' whole game, played turn by turn, then replayed from the
// recorded results alone into a new match: the same cards and ranking.
TEST(Match, RecordedTurnResultsReplayIntoTheSameGame) {
    const std::vector<std::pair<Category, DiceValues>> plan = {
        {Category::Ones, {1, 1, 1, 2, 3}},          {Category::Twos, {2, 2, 2, 5, 6}},
        {Category::Threes, {3, 1, 3, 1, 3}},        {Category::Fours, {4, 6, 4, 6, 4}},
        {Category::Fives, {5, 5, 5, 1, 2}},         {Category::Sixes, {6, 6, 6, 1, 1}},
        {Category::SmallStraight, {4, 3, 6, 1, 2}}, {Category::LargeStraight, {2, 3, 4, 5, 6}},
        {Category::FullHouse, {5, 3, 5, 3, 5}},     {Category::ThreeOfAKind, {6, 2, 6, 1, 6}},
        {Category::FourOfAKind, {2, 2, 6, 2, 2}},   {Category::Quintok, {3, 3, 3, 3, 3}},
        {Category::Chance, {6, 6, 5, 5, 4}},
    };
    Match played;
    played.NewGame(2);
    std::vector<std::pair<int, TurnResult>> record;
    TurnReport last;
    for (const auto& [category, dice] : plan) {
        for (int p = 0; p < 2; ++p) {
            // NextPlayer picks the order. After player 0's extra turn it names player 1, so the
            // last row is played 1 then 0, and the game ends on player 0's CHANCE.
            const int player = played.NextPlayer();
            ASSERT_TRUE(played.BeginTurn(player));
            // The second player closes the roller at the last category.
            const TurnResult turn = player == 1 && category == Category::Chance
                                        ? Closed(dice)
                                        : Scored(category, dice);
            last = played.EndTurn(turn);
            ASSERT_TRUE(last.Played);
            // record holds 24 row turns plus the extra turn, so its size is 26 only before the
            // very last EndTurn, the 27th turn.
            EXPECT_EQ(last.GameOver, record.size() == 26);
            record.emplace_back(player, turn);
        }
        if (category == Category::Quintok) {
            // An extra five of a kind for the first player on the last turn,
            // which costs no turn; the second player is then due.
            const TurnResult extra = Bonus(FiveFours);
            const TurnReport report = played.PlayTurn(0, extra);
            // Player 0 has one turn left after twelve rows; the bonus roll leaves it there. Player
            // 1 follows 0 in a game of two.
            ASSERT_EQ(report.TurnsLeft, 1);
            ASSERT_EQ(report.Next, 1);
            record.emplace_back(0, extra);
        }
    }
    ASSERT_EQ(record.size(), 27u);
    EXPECT_TRUE(last.CardFinished);
    EXPECT_TRUE(played.IsOver());
    // 63 upper + 35 bonus + 30 + 40 + 25 + 21 + 14 + 150 + 26, and without the
    // chance and the extra 100.
    EXPECT_EQ(played.Card(0).TurnsLeft, 0);
    // Player 0: 63 upper, 35 bonus, 30 + 40 + 25 + 21 + 14, QUINTOK 150, and chance 6 + 6 + 5 + 5
    // + 4 = 26, giving 404. Player 1 has no chance and no extra 100 (QUINTOK 50): 278.
    EXPECT_EQ(CalculateTotals(played.Card(0)).TotalScore, 404);
    EXPECT_EQ(CalculateTotals(played.Card(1)).TotalScore, 278);
    EXPECT_EQ(played.FinalRanking(), (std::vector<RankedPlayer>{{1, 0, 404}, {2, 1, 278}}));

    Match replayed;
    replayed.NewGame(2);
    // The replay uses only the recorded player and TurnResult pairs through PlayTurn, with no
    // BeginTurn, EndTurn or dice roller. Yet it must rebuild equal cards.
    for (const auto& [player, turn] : record) ASSERT_TRUE(replayed.PlayTurn(player, turn).Played);
    EXPECT_EQ(replayed.State().Players, played.State().Players);
    EXPECT_EQ(replayed.FinalRanking(), played.FinalRanking());
}

// A match built from cards names the first index with turns left as next. When every card is
// finished it names 0 and is over.
TEST(Match, AGameReadBackStartsWithTheFirstPlayerWithTurnsLeft) {
    PlayerCard done = FreshCard();
    done.TurnsLeft = 0;
    EXPECT_EQ(WithCards({done, done, FreshCard()}).NextPlayer(), 2);
    EXPECT_EQ(WithCards({FreshCard(), done}).NextPlayer(), 0);
    EXPECT_EQ(WithCards({done, done}).NextPlayer(), 0);
    EXPECT_TRUE(WithCards({done, done}).IsOver());
}

TEST(Match, TheLogKeepsEveryRollHintAndEndOfTheTurnsPlayed) {
    Match match;
    match.NewGame(2);
    ASSERT_TRUE(match.BeginTurn(0));
    match.NoteHint();
    // The first array marks which dice were rolled; the second holds the faces after the roll.
    // Rolls are kept in order within the open turn's log entry.
    match.NoteRoll({true, true, true, true, true}, {3, 2, 3, 6, 1});
    match.NoteRoll({false, true, false, true, true}, {3, 2, 3, 2, 3});
    ASSERT_TRUE(match.EndTurn(Scored(Category::FullHouse, {3, 2, 3, 2, 3})).Played);

    // A roller closed before its first roll is no turn and leaves no entry,
    // though its hint still counts for the player.
    ASSERT_TRUE(match.BeginTurn(1));
    match.NoteHint();
    ASSERT_TRUE(match.EndTurn({std::nullopt, {}, false, false}).Played);
    ASSERT_TRUE(match.BeginTurn(1));
    match.NoteRoll({true, true, true, true, true}, {1, 2, 3, 4, 6});
    ASSERT_TRUE(match.EndTurn(Closed({1, 2, 3, 4, 6})).Played);
    // No turn is open here, so this roll must not reach any entry.
    match.NoteRoll({true, true, true, true, true}, {6, 6, 6, 6, 6});  // outside a turn

    const std::vector<TurnLog>& turns = match.Log().Turns;
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].Player, 0);
    // Before holds the card as it was when the turn began.
    EXPECT_EQ(turns[0].Before, FreshCard());
    EXPECT_EQ(turns[0].Rolls, (std::vector<RollStep>{{{true, true, true, true, true}, {3, 2, 3, 6, 1}},
                                                     {{false, true, false, true, true}, {3, 2, 3, 2, 3}}}));
    EXPECT_EQ(turns[0].Hints, 1);
    EXPECT_EQ(turns[0].Result.Scored, Category::FullHouse);
    EXPECT_EQ(turns[0].Points, 25);
    EXPECT_EQ(turns[1].Player, 1);
    EXPECT_EQ(turns[1].Rolls.size(), 1u);
    EXPECT_FALSE(turns[1].Result.Scored.has_value());
    EXPECT_EQ(match.HintsAsked(0), 1);
    // The hint noted during the turn closed before any roll still counts for player 1, though that
    // turn left no entry.
    EXPECT_EQ(match.HintsAsked(1), 1);

    // A new game clears both the turn log and the hint counts.
    match.NewGame(2);
    EXPECT_TRUE(match.Log().Turns.empty());
    EXPECT_EQ(match.HintsAsked(1), 0);
}

}  // namespace
}  // namespace quintok
