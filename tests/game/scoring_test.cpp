/*
 * Tests the rules for scoring five dice: sorting them, scoring each category, writing a score into
 * a player's card, and listing which categories are still offered. Dice are `DiceValues`, and a 0
 * is a die not yet rolled. `SortDice` orders them, `ScoreOf` computes a category's points, and
 * `SubmitToCategory` sorts the dice and then writes the points as text into the card cell.
 * `ListOpenCategories`, `OfferedCategories` and `OpenScores` only read the card. Every test starts
 * from its own `FreshCard`, so no state carries between tests. The QUINTOK cell has its own rules:
 * it stays offered while it holds points, closes at "0", and stops growing near the 16-bit limit.
 */
#include "game/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/fresh_card.h"

namespace quintok {
namespace {

using test::FreshCard;

// Joins the dice with a space after each one, so {1,2,3,4,5} becomes "1 2 3 4 5 ". The trailing
// space lets callers append more text directly, such as "as ..." or "with QUINTOK".
std::string Describe(const DiceValues& dice) {
    std::string text;
    for (int die : dice) text += std::to_string(die) + ' ';
    return text;
}

// Sorting happens in place, and unrolled 0s go to the front. The cases cover duplicates, a
// reversed set and five equal dice.
TEST(SortDice, PutsTheFiveValuesInAscendingOrder) {
    struct Case {
        DiceValues dice;
        DiceValues sorted;
    };
    const Case cases[] = {
        {{3, 2, 3, 2, 3}, {2, 2, 3, 3, 3}},
        {{6, 5, 4, 3, 2}, {2, 3, 4, 5, 6}},
        {{0, 5, 0, 2, 0}, {0, 0, 0, 2, 5}},
        {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {{2, 6, 1, 6, 1}, {1, 1, 2, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.dice));
        // SortDice changes its argument, so it works on a copy and the case data stays available
        // for comparison.
        DiceValues dice = c.dice;
        SortDice(dice);
        EXPECT_EQ(dice, c.sorted);
    }
}

TEST(SortDice, TellsWhereEachValueCameFromAndNeverExchangesEqualOnes) {
    // Whatever belongs to a die (its hold, its rolls left) follows it by this
    // order, so equal values must keep the order they came in.
    struct Case {
        DiceValues dice;
        DiceOrder from;
    };
    // Worked example: {3,3,1,3,2} sorts to {1,2,3,3,3}. The 1 came from index 2 and the 2 from
    // index 4. The three 3s keep their original order 0,1,3, which gives {2,4,0,1,3}.
    const Case cases[] = {
        {{3, 3, 1, 3, 2}, {2, 4, 0, 1, 3}},
        {{1, 1, 1, 1, 1}, {0, 1, 2, 3, 4}},
        {{4, 4, 2, 4, 4}, {2, 0, 1, 3, 4}},
        {{5, 2, 5, 1, 4}, {3, 1, 4, 0, 2}},
        {{0, 5, 0, 2, 0}, {0, 2, 4, 3, 1}},
        {{6, 6, 1, 1, 6}, {2, 3, 0, 1, 4}},
        {{6, 5, 4, 3, 2}, {4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.dice));
        DiceValues dice = c.dice;
        // from[i] is the index in the unsorted input of the die now at sorted position i.
        const DiceOrder from = SortDice(dice);
        EXPECT_EQ(from, c.from);
        // Checks each position against the input, so the returned order really is the permutation
        // that was applied.
        for (std::size_t i = 0; i < dice.size(); ++i) EXPECT_EQ(dice[i], c.dice[from[i]]) << i;
    }
}

// cell is the exact text expected in the card, because cells hold strings and an empty string
// means the category is still open.
struct ScoreCase {
    DiceValues dice;
    const char* category;
    const char* cell;
};

// GoogleTest uses this to print a failing parameter, for example "5 5 2 5 1 as FIVES".
std::ostream& operator<<(std::ostream& out, const ScoreCase& c) {
    return out << Describe(c.dice) << "as " << c.category;
}

// Holds no state. Each INSTANTIATE_TEST_SUITE_P below adds one group of cases for the single test.
class ScoringOnAnOpenCard : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoringOnAnOpenCard, WritesTheRuleScoreIntoTheNamedCell) {
    const ScoreCase& c = GetParam();
    PlayerCard card = FreshCard();
    DiceValues dice = c.dice;

    // The dice are passed by reference because SubmitToCategory sorts them in place.
    const SubmitResult result = SubmitToCategory(c.category, dice, card);

    EXPECT_EQ(result.Outcome, SubmitOutcome::Accepted);
    EXPECT_EQ(result.Reason, Refusal::None);
    // Scored() names the category only when the submission is accepted, so it must match the
    // category the text names.
    EXPECT_EQ(result.Scored(), CategoryNamed(c.category));
    // The expected card is built by finding the name's index in CategoryNames and casting it to
    // Category. This relies on the two being in the same order.
    PlayerCard expected = FreshCard();
    for (std::size_t i = 0; i < CategoryNames.size(); ++i) {
        if (CategoryNames[i] == c.category) CellOf(expected, static_cast<Category>(i)) = c.cell;
    }
    // Comparing the whole card also proves that no cell other than the named one changed.
    EXPECT_EQ(card, expected);
    // What the dice would score there, asked beforehand, is what was written.
    const std::optional<Category> category = CategoryNamed(c.category);
    ASSERT_TRUE(category.has_value());
    // The same number, asked from ScoreOf directly and turned into text, must equal what the
    // submission wrote.
    EXPECT_EQ(std::to_string(ScoreOf(*category, c.dice)), c.cell);
}

// Upper cells count face × occurrences: {5,5,2,5,1} gives FIVES 3×5=15 and ONES 1. CHANCE sums all
// five dice, here 18. In {0,0,0,5,6} the zeros add nothing, so CHANCE is 11.
INSTANTIATE_TEST_SUITE_P(UpperSectionAndChance, ScoringOnAnOpenCard, ::testing::Values(
    ScoreCase{{5, 5, 2, 5, 1}, "FIVES", "15"},
    ScoreCase{{5, 5, 2, 5, 1}, "SIXES", "0"},
    ScoreCase{{5, 5, 2, 5, 1}, "ONES", "1"},
    ScoreCase{{5, 5, 2, 5, 1}, "TWOS", "2"},
    ScoreCase{{4, 4, 4, 4, 4}, "FOURS", "20"},
    ScoreCase{{3, 6, 3, 1, 3}, "THREES", "9"},
    ScoreCase{{5, 5, 2, 5, 1}, "CHANCE", "18"},
    ScoreCase{{0, 0, 0, 5, 6}, "FIVES", "5"},
    ScoreCase{{0, 0, 0, 5, 6}, "CHANCE", "11"},
    ScoreCase{{0, 0, 0, 0, 0}, "ONES", "0"},
    ScoreCase{{0, 0, 0, 0, 0}, "CHANCE", "0"}));

// Four faces in a row score 30 for SMALL STRAIGHT and five in a row score 40 for LARGE STRAIGHT,
// whatever order the dice come in. {0,1,2,3,4} holds the run 1-2-3-4, so it is a small straight
// but not a large one.
INSTANTIATE_TEST_SUITE_P(Straights, ScoringOnAnOpenCard, ::testing::Values(
    ScoreCase{{1, 2, 3, 4, 6}, "SMALL STRAIGHT", "30"},
    ScoreCase{{1, 2, 3, 4, 6}, "LARGE STRAIGHT", "0"},
    ScoreCase{{1, 1, 2, 3, 4}, "SMALL STRAIGHT", "30"},
    ScoreCase{{4, 3, 1, 4, 2}, "SMALL STRAIGHT", "30"},
    ScoreCase{{6, 4, 3, 5, 6}, "SMALL STRAIGHT", "30"},
    ScoreCase{{1, 2, 3, 5, 6}, "SMALL STRAIGHT", "0"},
    // Four different faces that are not four in a row.
    ScoreCase{{5, 3, 1, 4, 5}, "SMALL STRAIGHT", "0"},
    ScoreCase{{6, 2, 5, 4, 3}, "LARGE STRAIGHT", "40"},
    ScoreCase{{2, 3, 4, 5, 6}, "SMALL STRAIGHT", "30"},
    ScoreCase{{5, 4, 3, 2, 1}, "LARGE STRAIGHT", "40"},
    ScoreCase{{1, 2, 3, 4, 4}, "LARGE STRAIGHT", "0"},
    ScoreCase{{4, 4, 4, 4, 4}, "SMALL STRAIGHT", "0"},
    ScoreCase{{4, 4, 4, 4, 4}, "LARGE STRAIGHT", "0"},
    // An unrolled die is no face: 0 cannot start a run.
    ScoreCase{{0, 1, 2, 3, 4}, "LARGE STRAIGHT", "0"},
    ScoreCase{{0, 1, 2, 3, 4}, "SMALL STRAIGHT", "30"},
    ScoreCase{{0, 0, 0, 0, 0}, "SMALL STRAIGHT", "0"},
    ScoreCase{{0, 0, 0, 0, 0}, "LARGE STRAIGHT", "0"}));

// A full house scores 25 for three of one face plus two of another. Five of a kind also counts, so
// {4,4,4,4,4} scores 25. Zeros never count as the pair or the triple, so {3,3,0,0,0} scores 0.
INSTANTIATE_TEST_SUITE_P(FullHouse, ScoringOnAnOpenCard, ::testing::Values(
    ScoreCase{{3, 2, 3, 2, 3}, "FULL HOUSE", "25"},
    ScoreCase{{5, 3, 5, 3, 3}, "FULL HOUSE", "25"},
    ScoreCase{{4, 4, 4, 4, 4}, "FULL HOUSE", "25"},
    ScoreCase{{2, 2, 2, 2, 5}, "FULL HOUSE", "0"},
    ScoreCase{{1, 1, 2, 2, 3}, "FULL HOUSE", "0"},
    ScoreCase{{1, 1, 3, 6, 6}, "FULL HOUSE", "0"},
    // Unrolled dice never complete a full house.
    ScoreCase{{0, 0, 0, 0, 0}, "FULL HOUSE", "0"},
    ScoreCase{{0, 0, 0, 5, 6}, "FULL HOUSE", "0"},
    ScoreCase{{0, 0, 3, 3, 3}, "FULL HOUSE", "0"},
    ScoreCase{{3, 3, 0, 0, 0}, "FULL HOUSE", "0"},
    ScoreCase{{0, 2, 2, 3, 3}, "FULL HOUSE", "0"}));

// A kind scores the sum of all five dice once enough of them match. {5,5,2,5,1} gives 18 for three
// of a kind, {6,6,1,6,6} gives 25 for four of a kind, and {4,0,4,4,4} gives 16.
INSTANTIATE_TEST_SUITE_P(Kinds, ScoringOnAnOpenCard, ::testing::Values(
    ScoreCase{{5, 5, 2, 5, 1}, "3 OF A KIND", "18"},
    ScoreCase{{5, 5, 2, 5, 1}, "4 OF A KIND", "0"},
    ScoreCase{{4, 4, 4, 4, 4}, "3 OF A KIND", "20"},
    ScoreCase{{4, 4, 4, 4, 4}, "4 OF A KIND", "20"},
    ScoreCase{{6, 1, 6, 2, 6}, "3 OF A KIND", "21"},
    ScoreCase{{2, 3, 3, 3, 6}, "3 OF A KIND", "17"},
    ScoreCase{{1, 1, 2, 2, 3}, "3 OF A KIND", "0"},
    ScoreCase{{6, 6, 1, 6, 6}, "4 OF A KIND", "25"},
    ScoreCase{{2, 2, 2, 2, 6}, "4 OF A KIND", "14"},
    ScoreCase{{3, 3, 3, 6, 6}, "4 OF A KIND", "0"},
    // Only rolled dice make a kind; a 0 still adds nothing to the sum.
    ScoreCase{{0, 0, 0, 5, 6}, "3 OF A KIND", "0"},
    ScoreCase{{0, 0, 0, 0, 0}, "3 OF A KIND", "0"},
    ScoreCase{{0, 0, 0, 0, 0}, "4 OF A KIND", "0"},
    ScoreCase{{5, 0, 6, 5, 5}, "3 OF A KIND", "21"},
    ScoreCase{{0, 0, 0, 0, 2}, "4 OF A KIND", "0"},
    ScoreCase{{4, 0, 4, 4, 4}, "4 OF A KIND", "16"}));

// Five equal rolled faces put into an empty QUINTOK cell score 50. Anything else scores 0.
INSTANTIATE_TEST_SUITE_P(QuintokIntoAnOpenCell, ScoringOnAnOpenCard, ::testing::Values(
    ScoreCase{{4, 4, 4, 4, 4}, "QUINTOK", "50"},
    ScoreCase{{4, 4, 4, 4, 1}, "QUINTOK", "0"},
    // Five unrolled dice are not five of a kind.
    ScoreCase{{0, 0, 0, 0, 0}, "QUINTOK", "0"},
    ScoreCase{{0, 4, 4, 4, 4}, "QUINTOK", "0"}));

// A name matches only when it is exactly the same, with no change of case, no trimming and no
// missing space. The dice are still sorted even though the submission is refused.
TEST(SubmitToCategory, RefusesTextThatNamesNoCategoryAndLeavesTheDiceSorted) {
    for (const char* text : {"ones", "Sixes", " CHANCE", "CHANCE ", "", "FULLHOUSE", "Quintok"}) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        PlayerCard card = FreshCard();
        DiceValues dice{6, 1, 5, 1, 3};
        const SubmitResult result = SubmitToCategory(text, dice, card);
        EXPECT_EQ(result.Outcome, SubmitOutcome::Refused);
        EXPECT_EQ(result.Reason, Refusal::NotOffered);
        // Concerned is empty because the text names no category.
        EXPECT_EQ(result.Concerned, std::nullopt);
        EXPECT_EQ(dice, (DiceValues{1, 1, 3, 5, 6}));
        EXPECT_EQ(card, FreshCard());
    }
}

// Any non-empty text, here "18", marks a cell as filled, and submitting to it again is refused.
// Concerned then names the category that was refused.
TEST(SubmitToCategory, RefusesEveryCategoryThatAlreadyHoldsAScore) {
    for (std::size_t i = 0; i < CategoryNames.size(); ++i) {
        const auto category = static_cast<Category>(i);
        if (category == Category::Quintok) continue;  // stays open for bonuses, tested below
        SCOPED_TRACE(CategoryNames[i]);
        PlayerCard card = FreshCard();
        // Writing straight into the cell sets up a filled card without playing a turn.
        CellOf(card, category) = "18";
        const PlayerCard before = card;
        DiceValues dice{1, 2, 3, 4, 5};
        const SubmitResult result = SubmitToCategory(CategoryNames[i], dice, card);
        EXPECT_EQ(result.Outcome, SubmitOutcome::Refused);
        EXPECT_EQ(result.Reason, Refusal::NotOffered);
        EXPECT_EQ(result.Concerned, category);
        EXPECT_EQ(card, before);
    }
}

// The first five of a kind writes 50. Each later one adds 100 and asks for a bonus roll, so 50
// becomes 150.
TEST(SubmitToCategory, QuintokCellGrowsByAHundredPerExtraFiveOfAKind) {
    PlayerCard card = FreshCard();
    DiceValues sixes{6, 6, 6, 6, 6};
    EXPECT_EQ(SubmitToCategory("QUINTOK", sixes, card).Outcome, SubmitOutcome::Accepted);
    EXPECT_EQ(card.Quintok, "50");

    DiceValues twos{2, 2, 2, 2, 2};
    EXPECT_EQ(SubmitToCategory("QUINTOK", twos, card).Outcome, SubmitOutcome::AcceptedBonusRoll);
    EXPECT_EQ(card.Quintok, "150");

    DiceValues mixed{2, 2, 5, 2, 2};
    // When QUINTOK already holds points and the dice are not five of a kind, the submission is
    // refused with ZeroQuintok instead of writing 0. The cell is left alone, but the dice still
    // come back sorted.
    const SubmitResult refused = SubmitToCategory("QUINTOK", mixed, card);
    EXPECT_EQ(refused.Outcome, SubmitOutcome::Refused);
    EXPECT_EQ(refused.Reason, Refusal::ZeroQuintok);
    EXPECT_EQ(refused.Concerned, Category::Quintok);
    EXPECT_EQ(card.Quintok, "150");
    EXPECT_EQ(mixed, (DiceValues{2, 2, 2, 2, 5}));
}

// DiceValues{} is five zeros, which never count as five of a kind, so a QUINTOK that holds points
// refuses them.
TEST(SubmitToCategory, UnrolledDiceEarnNoQuintokBonus) {
    PlayerCard card = FreshCard();
    card.Quintok = "50";
    DiceValues unrolled{};
    const SubmitResult result = SubmitToCategory("QUINTOK", unrolled, card);
    EXPECT_EQ(result.Outcome, SubmitOutcome::Refused);
    EXPECT_EQ(result.Reason, Refusal::ZeroQuintok);
    EXPECT_EQ(card.Quintok, "50");
}

// A QUINTOK cell holding "0" is closed. Both a real five of a kind and a mixed roll are refused
// with NotOffered, and the cell stays unchanged.
TEST(SubmitToCategory, QuintokCellHoldingZeroTakesNoFurtherSubmission) {
    for (DiceValues dice : {DiceValues{3, 3, 3, 3, 3}, DiceValues{1, 3, 3, 3, 3}}) {
        SCOPED_TRACE(Describe(dice));
        PlayerCard card = FreshCard();
        card.Quintok = "0";
        const SubmitResult result = SubmitToCategory("QUINTOK", dice, card);
        EXPECT_EQ(result.Outcome, SubmitOutcome::Refused);
        EXPECT_EQ(result.Reason, Refusal::NotOffered);
        EXPECT_EQ(card.Quintok, "0");
    }
}

// Each bonus adds 100 until the next one would pass 32767, the largest signed 16-bit value. So
// 32650 becomes 32750, and 32750 stays as it is, yet the bonus roll is still granted.
TEST(SubmitToCategory, QuintokCellStopsAtItsSixteenBitLimitButStillGivesTheBonusRoll) {
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {{"32550", "32650"}, {"32650", "32750"}, {"32750", "32750"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        PlayerCard card = FreshCard();
        card.Quintok = c.before;
        DiceValues dice{5, 5, 5, 5, 5};
        EXPECT_EQ(SubmitToCategory("QUINTOK", dice, card).Outcome, SubmitOutcome::AcceptedBonusRoll);
        EXPECT_EQ(card.Quintok, c.after);
    }
}

// The accepted and refused cases side by side. QUINTOK with {1,2,3,4,5} is accepted into an empty
// cell (writing 0) but refused once the cell holds "50".
TEST(SubmitToCategory, OutcomeNamesTheCategoryScoredAndWhetherABonusRollFollows) {
    struct Case {
        const char* text;
        DiceValues dice;
        const char* quintokCell;
        SubmitOutcome outcome;
        std::optional<Category> scored;
        bool bonusRoll;
    };
    const Case cases[] = {
        {"FULL HOUSE", {3, 2, 3, 2, 3}, "", SubmitOutcome::Accepted, Category::FullHouse, false},
        {"SIXES", {1, 2, 3, 4, 5}, "", SubmitOutcome::Accepted, Category::Sixes, false},
        {"3 OF A KIND", {5, 5, 2, 5, 1}, "", SubmitOutcome::Accepted, Category::ThreeOfAKind, false},
        {"CHANCE", {6, 6, 6, 5, 5}, "", SubmitOutcome::Accepted, Category::Chance, false},
        {"QUINTOK", {4, 4, 4, 4, 4}, "", SubmitOutcome::Accepted, Category::Quintok, false},
        {"QUINTOK", {1, 2, 3, 4, 5}, "", SubmitOutcome::Accepted, Category::Quintok, false},
        {"QUINTOK", {4, 4, 4, 4, 4}, "50", SubmitOutcome::AcceptedBonusRoll, Category::Quintok, true},
        {"QUINTOK", {4, 4, 4, 4, 4}, "0", SubmitOutcome::Refused, std::nullopt, false},
        {"QUINTOK", {4, 4, 4, 4, 4}, "32750", SubmitOutcome::AcceptedBonusRoll, Category::Quintok, true},
        {"QUINTOK", {1, 2, 3, 4, 5}, "50", SubmitOutcome::Refused, std::nullopt, false},
        {"ones", {1, 1, 1, 1, 1}, "", SubmitOutcome::Refused, std::nullopt, false},
        {"", {1, 1, 1, 1, 1}, "", SubmitOutcome::Refused, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + Describe(c.dice) + "with QUINTOK \"" +
                     c.quintokCell + "\"");
        PlayerCard card = FreshCard();
        // An empty quintokCell means QUINTOK starts open. Every other cell comes from FreshCard.
        card.Quintok = c.quintokCell;
        const PlayerCard before = card;
        DiceValues dice = c.dice;
        const SubmitResult result = SubmitToCategory(c.text, dice, card);
        EXPECT_EQ(result.Outcome, c.outcome);
        EXPECT_EQ(result.Scored(), c.scored);
        EXPECT_EQ(result.BonusRoll(), c.bonusRoll);
        // No cell but the one named has changed.
        for (std::size_t i = 0; i < CategoryNames.size(); ++i) {
            const auto category = static_cast<Category>(i);
            // When the submission is refused, c.scored is nullopt and equals no category, so every
            // cell is checked for change.
            if (category != c.scored) {
                EXPECT_EQ(CellOf(card, category), CellOf(before, category)) << CategoryNames[i];
            }
        }
    }
}

// OpenScores pairs each offered category with what a submission would add. It sorts them by that
// value, highest first, and breaks ties by table order.
TEST(OpenScores, ListsTheOfferedCategoriesBestFirstWithWhatASubmissionWouldAdd) {
    struct Case {
        const char* name;
        DiceValues dice;
        const char* quintokCell;
        std::vector<CategoryScore> best;  // the head of the list
        std::size_t count;
    };
    // In the first case, {3,2,3,2,3} gives FULL HOUSE 25, then 3 OF A KIND and CHANCE at 13 each,
    // THREES 9, TWOS 4, then the zeros from ONES on. There are 12 entries because FIVES is filled.
    // With "150" in QUINTOK, its entry is the 100 it would add, not the new total of 250. At
    // 32750, QUINTOK is still counted among the 12 but no longer leads. After a "0", QUINTOK is
    // not offered, which leaves 11.
    const Case cases[] = {
        // 3 OF A KIND and CHANCE tie, as do the zeros: table order.
        {"full house", {3, 2, 3, 2, 3}, "", {{Category::FullHouse, 25}, {Category::ThreeOfAKind, 13},
         {Category::Chance, 13}, {Category::Threes, 9}, {Category::Twos, 4}, {Category::Ones, 0}}, 12},
        {"first five of a kind", {6, 6, 6, 6, 6}, "", {{Category::Quintok, 50}, {Category::Sixes, 30}}, 12},
        {"extra five of a kind", {6, 6, 6, 6, 6}, "150", {{Category::Quintok, 100}, {Category::Sixes, 30}}, 12},
        {"five of a kind at the limit", {6, 6, 6, 6, 6}, "32750", {{Category::Sixes, 30}}, 12},
        {"no quintok after a zero", {1, 2, 3, 4, 6}, "0", {{Category::SmallStraight, 30},
         {Category::Chance, 16}, {Category::Sixes, 6}}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCard card = FreshCard();
        card.Quintok = c.quintokCell;
        // Filling FIVES in every case checks that a filled cell never appears in the list.
        card.Fives = "10";
        const std::vector<CategoryScore> scores = OpenScores(c.dice, card);
        ASSERT_EQ(scores.size(), c.count);
        ASSERT_GE(scores.size(), c.best.size());
        EXPECT_EQ(std::vector<CategoryScore>(scores.begin(), scores.begin() + c.best.size()), c.best);
        EXPECT_TRUE(std::none_of(scores.begin(), scores.end(),
                                 [](const CategoryScore& s) { return s.Which == Category::Fives; }));
        // Best first; equal scores in table order.
        for (std::size_t i = 1; i < scores.size(); ++i) {
            // Checks the ordering rule over the whole list, not just over the expected head of it.
            EXPECT_TRUE(scores[i - 1].Score > scores[i].Score ||
                        (scores[i - 1].Score == scores[i].Score && scores[i - 1].Which < scores[i].Which))
                << i;
        }
    }
}

// A fresh card offers all 13 names in table order.
TEST(ListOpenCategories, OffersEveryCategoryOfAFreshCardInTableOrder) {
    EXPECT_EQ(ListOpenCategories(FreshCard()),
              (std::vector<std::string>{"ONES", "TWOS", "THREES", "FOURS", "FIVES", "SIXES",
                                        "SMALL STRAIGHT", "LARGE STRAIGHT", "FULL HOUSE",
                                        "3 OF A KIND", "4 OF A KIND", "QUINTOK", "CHANCE"}));
}

// Filled cells leave the list even when they hold "0". QUINTOK stays while it is empty or holds
// points, and is dropped only at "0".
TEST(ListOpenCategories, DropsFilledCellsButKeepsAQuintokThatHoldsPoints) {
    struct Case {
        const char* quintok;
        bool offered;
    };
    const Case cases[] = {{"", true}, {"50", true}, {"150", true}, {"0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quintok);
        PlayerCard card = FreshCard();
        card.Ones = "0";
        card.Sixes = "18";
        card.FullHouse = "25";
        card.Chance = "22";
        card.Quintok = c.quintok;
        std::vector<std::string> expected{"TWOS", "THREES", "FOURS", "FIVES",
                                          "SMALL STRAIGHT", "LARGE STRAIGHT",
                                          "3 OF A KIND", "4 OF A KIND"};
        if (c.offered) expected.emplace_back("QUINTOK");
        EXPECT_EQ(ListOpenCategories(card), expected);
    }
}

// IsOpen means the cell is empty. IsOffered also accepts a QUINTOK that holds points.
// OfferedCategories must list a category exactly when IsOffered says so.
TEST(IsOpen, IsAnEmptyCellWhileOfferedAlsoKeepsAQuintokThatHoldsPoints) {
    struct Case {
        Category category;
        const char* cell;
        bool open;
        bool offered;
    };
    const Case cases[] = {
        {Category::Sixes, "", true, true},         {Category::Sixes, "18", false, false},
        {Category::Sixes, "0", false, false},      {Category::Quintok, "", true, true},
        {Category::Quintok, "50", false, true},    {Category::Quintok, "0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(CategoryNames[static_cast<int>(c.category)]) + " \"" + c.cell +
                     "\"");
        PlayerCard card = FreshCard();
        CellOf(card, c.category) = c.cell;
        EXPECT_EQ(IsOpen(card, c.category), c.open);
        EXPECT_EQ(IsOffered(card, c.category), c.offered);
        const std::vector<Category> offered = OfferedCategories(card);
        // The category is counted to prove it is listed exactly once when offered and not at all
        // otherwise.
        EXPECT_EQ(std::count(offered.begin(), offered.end(), c.category), c.offered ? 1 : 0);
    }
}

// Each category is filled in table order with {1,3,3,5,6}. QUINTOK, while still empty, accepts a
// 0, and that 0 then closes it, so the second submission to it is also refused.
TEST(SubmitToCategory, AcceptsExactlyWhatTheListOffers) {
    // Fill a card one category at a time; each accepted name leaves the list,
    // and a name no longer listed is refused.
    PlayerCard card = FreshCard();
    for (std::size_t i = 0; i < CategoryNames.size(); ++i) {
        SCOPED_TRACE(CategoryNames[i]);
        DiceValues dice{1, 3, 3, 5, 6};
        EXPECT_EQ(SubmitToCategory(CategoryNames[i], dice, card).Outcome, SubmitOutcome::Accepted);
        const std::vector<std::string> open = ListOpenCategories(card);
        // After i+1 submissions, 13−(i+1) names remain.
        EXPECT_EQ(open.size(), CategoryNames.size() - i - 1);
        EXPECT_EQ(std::count(open.begin(), open.end(), std::string(CategoryNames[i])), 0);
        EXPECT_EQ(SubmitToCategory(CategoryNames[i], dice, card).Outcome, SubmitOutcome::Refused);
    }
    // ONES 1, THREES 6, FIVES 5, SIXES 6, CHANCE 18; everything else 0.
    EXPECT_EQ(CalculateTotals(card).TotalScore, 36);
}

TEST(ScoreOf, IsWhatASubmissionWritesIntoAnOpenCell) {
    // Every sorted set of five dice, unrolled ones (0) included, in every
    // category: the score the expert counts with is the one the card gets.
    int compared = 0;
    // The loops keep a ≤ b ≤ c ≤ d ≤ e over the values 0..6, so each sorted hand is visited once.
    // That is C(11,5) = 462 hands.
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            for (int c = b; c <= 6; ++c)
                for (int d = c; d <= 6; ++d)
                    for (int e = d; e <= 6; ++e) {
                        const DiceValues sorted{static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                                                static_cast<std::int16_t>(c), static_cast<std::int16_t>(d),
                                                static_cast<std::int16_t>(e)};
                        for (int i = 0; i < CategoryCount; ++i) {
                            const auto category = static_cast<Category>(i);
                            PlayerCard card = FreshCard();
                            DiceValues dice = sorted;
                            // A fresh card for each check keeps every category open, so no
                            // submission may be refused here.
                            ASSERT_NE(SubmitToCategory(CategoryNames[static_cast<std::size_t>(i)], dice, card).Outcome,
                                      SubmitOutcome::Refused);
                            ASSERT_EQ(CellOf(card, category), std::to_string(ScoreOf(category, sorted)))
                                << Describe(sorted) << CategoryNames[static_cast<std::size_t>(i)];
                            ++compared;
                        }
                    }
    // The count proves that every hand was checked in every category.
    EXPECT_EQ(compared, 462 * CategoryCount);
}

TEST(ScoreOf, UnrolledDiceShowNoFace) {
    // A die of 0 counts in no kind, full house, five of a kind or large
    // straight; it adds nothing to a sum and leaves the faces present as
    // they are.
    struct Case {
        DiceValues sorted;
        Category category;
        int score;
    };
    // {0,0,5,5,5} scores 0 as a full house because the zeros cannot be its pair, but it still
    // scores 15 as three of a kind. {0,1,2,3,4} is a small straight through 1 to 4.
    const Case cases[] = {
        {{0, 0, 0, 5, 6}, Category::ThreeOfAKind, 0},
        {{0, 0, 0, 5, 6}, Category::FullHouse, 0},
        {{0, 0, 5, 5, 5}, Category::FullHouse, 0},
        {{0, 0, 5, 5, 5}, Category::ThreeOfAKind, 15},
        {{0, 4, 4, 4, 4}, Category::FourOfAKind, 16},
        {{0, 0, 0, 0, 0}, Category::FullHouse, 0},
        {{0, 0, 0, 0, 0}, Category::Quintok, 0},
        {{0, 1, 2, 3, 4}, Category::LargeStraight, 0},
        {{0, 1, 2, 3, 4}, Category::SmallStraight, 30},
        {{0, 3, 3, 6, 6}, Category::Chance, 18},
        {{2, 2, 2, 2, 2}, Category::Quintok, 50},
        {{2, 2, 2, 2, 2}, Category::FullHouse, 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreOf(c.category, c.sorted), c.score)
            << Describe(c.sorted) << CategoryNames[static_cast<std::size_t>(c.category)];
        // For sorted dice, five of a kind means the first equals the last, and a first die of 0
        // rules it out.
        EXPECT_EQ(IsFiveOfAKind(c.sorted), c.sorted[0] != 0 && c.sorted[0] == c.sorted[4]);
    }
}

}  // namespace
}  // namespace quintok
