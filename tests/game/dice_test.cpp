/*
 * Tests for DiceRoller and ClockRandomSource. Each DiceRoller test drives the roller through a
 * ScriptedRandom that hands out queued faces or raw floats and keeps a log of calls that the tests
 * compare. The tests cover resetting a turn, collective rolls (all unheld dice at once, three per
 * turn) and individual rolls (each die has its own three rolls). They also cover refused
 * submissions, which sort the dice and carry each die's hold and roll allowance along with it. The
 * last tests check the real clock-seeded source's range and that equal clock readings still give
 * different draws.
 */
#include "game/dice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/scripted_random.h"

namespace quintok {
namespace {

using testing::ScriptedRandom;

TEST(DiceRoller, StartTurnClearsWhateverThePreviousTurnLeft) {
    ScriptedRandom random;
    DiceRoller roller(random);
    roller.StartTurn(true);
    // Ten faces cover two collective rolls: the second roll draws all five even with die 2 held.
    random.QueueFaces({1, 2, 3, 4, 5, 6, 6, 6, 6, 6});
    roller.RollUnheldDice();
    roller.SetHold(2, true);
    roller.RollUnheldDice();
    roller.BonusRoll = true;

    // StartTurn with false picks individual mode; every field set by the rolls, the hold and the
    // bonus flag must return to its fresh-turn value.
    roller.StartTurn(false);

    EXPECT_EQ(roller.Dice, (DiceValues{}));
    EXPECT_EQ(roller.HeldDice, (DiceValues{}));
    EXPECT_EQ(roller.HoldFlags, (std::array<bool, 5>{}));
    EXPECT_EQ(roller.RollsLeft, 3);
    EXPECT_EQ(roller.DieRollsLeft, (std::array<int, 5>{3, 3, 3, 3, 3}));
    EXPECT_FALSE(roller.RollCollectively);
    EXPECT_FALSE(roller.BonusRoll);
}

// The face is the sixth of [0, 1) the float falls in: 0.1666 * 6 = 0.9996 gives face 1, exactly
// 1/6 gives 2, 0.5 gives 3 + 1 = 4, and 5/6 already gives 6.
TEST(DiceRoller, MapsEachFloatToTheFaceItsSixthOfTheRangeNames) {
    struct Case {
        double r;
        int face;
    };
    const Case cases[] = {
        {0.0, 1}, {0.1666, 1}, {1.0 / 6.0, 2}, {0.5, 4}, {0.8333, 5}, {5.0 / 6.0, 6}, {0.999999999, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        ScriptedRandom random;
        DiceRoller roller(random);
        roller.StartTurn(false);
        // A raw float is queued here rather than a face, so the mapping itself is what gets
        // tested.
        random.Queue(c.r);
        EXPECT_EQ(roller.RollDie(3), c.face);
        // Die numbers start at 1: rolling die 3 writes only index 2 and leaves the other dice at
        // 0.
        EXPECT_EQ(roller.Dice, (DiceValues{0, 0, static_cast<std::int16_t>(c.face), 0, 0}));
    }
}

TEST(DiceRoller, CollectiveRollReseedsThenDrawsAllFiveDiceAndRestoresTheHeldOnes) {
    ScriptedRandom random;
    DiceRoller roller(random);
    roller.StartTurn(true);
    random.QueueFaces({2, 5, 3, 6, 1});
    roller.RollUnheldDice();
    EXPECT_EQ(roller.Dice, (DiceValues{2, 5, 3, 6, 1}));
    EXPECT_EQ(random.Log(), "RNNNNN");

    roller.SetHold(2, true);
    roller.SetHold(4, true);
    random.ClearLog();
    // All five queued faces are drawn, leaving none pending. The held dice 2 and 4 then get back 5
    // and 6, so only positions 1, 3 and 5 show the new 4s.
    random.QueueFaces({4, 1, 4, 2, 4});
    roller.RollUnheldDice();

    EXPECT_EQ(random.Log(), "RNNNNN");
    EXPECT_EQ(random.Pending(), 0u);
    EXPECT_EQ(roller.Dice, (DiceValues{4, 5, 4, 6, 4}));
    // HeldDice keeps the held faces in place and 0 for every die that is not held.
    EXPECT_EQ(roller.HeldDice, (DiceValues{0, 5, 0, 6, 0}));
    EXPECT_EQ(roller.HoldFlags, (std::array<bool, 5>{false, true, false, true, false}));
}

TEST(DiceRoller, HoldingADieBeforeTheFirstRollDoesNotKeepItFromRolling) {
    ScriptedRandom random;
    DiceRoller roller(random);
    roller.StartTurn(true);
    // Holds set before any roll do not stop the first collective roll from setting all five dice.
    for (int k = 1; k <= 5; ++k) roller.SetHold(k, true);
    random.QueueFaces({3, 3, 1, 6, 2});
    roller.RollUnheldDice();
    EXPECT_EQ(roller.Dice, (DiceValues{3, 3, 1, 6, 2}));
}

TEST(DiceRoller, CollectiveAllowanceRunsDownAndTheButtonDisappearsAfterTheThirdRoll) {
    struct Step {
        int count;
        bool shown;
    };
    // The hidden button keeps the number of its last roll.
    const Step steps[] = {{3, true}, {2, true}, {1, true}, {1, false}};
    ScriptedRandom random;
    DiceRoller roller(random);
    roller.StartTurn(true);
    for (int rolls = 0; rolls < 4; ++rolls) {
        SCOPED_TRACE(rolls);
        EXPECT_EQ(roller.RollDiceCount(), steps[rolls].count);
        EXPECT_EQ(roller.RollDiceShown(), steps[rolls].shown);
        EXPECT_TRUE(roller.HoldShown());
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(roller.RollButtonShown(k));
        // Only three rolls are queued; the fourth pass only checks the state after the allowance
        // is spent.
        if (rolls < 3) {
            random.QueueFaces({rolls + 1, rolls + 1, rolls + 1, rolls + 1, rolls + 1});
            roller.RollUnheldDice();
        }
    }
}

TEST(DiceRoller, CollectiveRollWithNoRollsLeftChangesNothing) {
    ScriptedRandom random;
    DiceRoller roller(random);
    roller.StartTurn(true);
    // Fifteen faces feed the three allowed rolls; the third leaves 6, 5, 4, 3, 2.
    random.QueueFaces({1, 2, 3, 4, 5, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2});
    for (int i = 0; i < 3; ++i) roller.RollUnheldDice();
    random.ClearLog();
    random.QueueFaces({1, 1, 1, 1, 1});

    // With RollsLeft at 0 the roll draws nothing, so the queued 1s stay unused and the log stays
    // empty.
    roller.RollUnheldDice();

    EXPECT_EQ(random.Log(), "");
    EXPECT_EQ(roller.Dice, (DiceValues{6, 5, 4, 3, 2}));
    EXPECT_EQ(roller.RollsLeft, 0);

    // Holds still work after the last roll but move no die.
    roller.SetHold(1, true);
    // Clearing a hold works the same way, so only die 5 ends up held.
    roller.SetHold(1, false);
    roller.SetHold(5, true);
    EXPECT_EQ(roller.HoldFlags, (std::array<bool, 5>{false, false, false, false, true}));
    EXPECT_EQ(roller.Dice, (DiceValues{6, 5, 4, 3, 2}));
}

TEST(DiceRoller, IndividualAllowanceBelongsToEachDie) {
    ScriptedRandom random;
    DiceRoller roller(random);
    roller.StartTurn(false);
    // In individual mode neither the collective roll button nor the hold controls are shown.
    EXPECT_FALSE(roller.RollDiceShown());
    EXPECT_FALSE(roller.HoldShown());

    random.QueueFaces({2, 4, 6, 5});
    random.ClearLog();
    EXPECT_EQ(roller.RollDie(4), 2);
    EXPECT_EQ(roller.RollDie(4), 4);
    EXPECT_EQ(roller.RollDie(1), 6);
    // Each single-die roll leaves a pair of entries in the log, the same first letter a collective
    // roll logs once before its five draws.
    EXPECT_EQ(random.Log(), "RNRNRN");
    EXPECT_EQ(roller.Dice, (DiceValues{6, 0, 0, 4, 0}));

    struct Expect {
        int die;
        int count;
        bool shown;
    };
    // Die 4 has used two of its three rolls and die 1 one; the rest still have all three.
    const Expect afterTwoOfDieFour[] = {
        {1, 2, true}, {2, 3, true}, {3, 3, true}, {4, 1, true}, {5, 3, true},
    };
    for (const Expect& e : afterTwoOfDieFour) {
        SCOPED_TRACE(e.die);
        EXPECT_EQ(roller.RollButtonCount(e.die), e.count);
        EXPECT_EQ(roller.RollButtonShown(e.die), e.shown);
    }

    // The third roll of die 4 spends its allowance, so its button hides with a count of 0. Die
    // numbers outside 1 to 5 also report 0.
    EXPECT_EQ(roller.RollDie(4), 5);
    EXPECT_EQ(roller.RollButtonCount(4), 0);
    EXPECT_EQ(roller.RollButtonCount(0), 0);
    EXPECT_EQ(roller.RollButtonCount(6), 0);
    EXPECT_FALSE(roller.RollButtonShown(4));
    EXPECT_EQ(roller.DieRollsLeft, (std::array<int, 5>{2, 3, 3, 0, 3}));
}

TEST(DiceRoller, RollsOutsideTheirModeOrAllowanceChangeNothing) {
    ScriptedRandom random;
    DiceRoller individual(random);
    individual.StartTurn(false);
    random.QueueFaces({3, 3, 3});
    for (int i = 0; i < 3; ++i) individual.RollDie(2);
    random.ClearLog();
    random.QueueFaces({6, 6, 6, 6, 6});

    // A refused single-die roll returns the die's current face without drawing.
    EXPECT_EQ(individual.RollDie(2), 3);  // no rolls left for die 2
    individual.RollUnheldDice();          // wrong mode
    EXPECT_EQ(individual.RollDie(0), 0);  // no such die
    EXPECT_EQ(individual.RollDie(6), 0);
    EXPECT_EQ(random.Log(), "");
    EXPECT_EQ(individual.Dice, (DiceValues{0, 3, 0, 0, 0}));
    EXPECT_EQ(individual.RollsLeft, 3);
    EXPECT_EQ(individual.DieRollsLeft, (std::array<int, 5>{3, 0, 3, 3, 3}));

    // The collective roller shares the source, whose five queued 6s are still pending; its RollDie
    // must not consume them or touch any allowance.
    DiceRoller collective(random);
    collective.StartTurn(true);
    EXPECT_EQ(collective.RollDie(1), 0);
    EXPECT_EQ(random.Log(), "");
    EXPECT_EQ(collective.DieRollsLeft, (std::array<int, 5>{3, 3, 3, 3, 3}));
}

// A refused submission sorts the dice; whatever belongs to a die moves with it.
class RefusedSubmission : public ::testing::Test {
protected:
    // Each test starts from a freshly initialised card.
    RefusedSubmission() { InitializePlayer(card); }

    // Refuse submits to a category that is already filled, then checks that the card is unchanged.
    // The submission sorts the roller's dice even though it is refused.
    void Refuse(DiceRoller& roller) {
        // FOURS already scored: not offered.
        card.Fours = "8";
        const PlayerCard before = card;
        ASSERT_EQ(roller.Submit(Category::Fours, card).Outcome, SubmitOutcome::Refused);
        EXPECT_EQ(card, before);
    }

    ScriptedRandom random;
    PlayerCard card;
};

TEST_F(RefusedSubmission, HeldDiceStayHeldWhenTheSortMovesThem) {
    DiceRoller roller(random);
    roller.StartTurn(true);
    random.QueueFaces({2, 4, 1, 4, 6});
    roller.RollUnheldDice();
    // Before the sort the 4s are dice 2 and 4; afterwards they sit at positions 3 and 4, and the
    // holds follow them.
    roller.SetHold(2, true);  // the two 4s
    roller.SetHold(4, true);

    Refuse(roller);
    EXPECT_EQ(roller.Dice, (DiceValues{1, 2, 4, 4, 6}));
    EXPECT_EQ(roller.HoldFlags, (std::array<bool, 5>{false, false, true, true, false}));
    // A refused submission does not use up a collective roll.
    EXPECT_EQ(roller.RollsLeft, 2);

    random.QueueFaces({5, 5, 5, 5, 5});
    roller.RollUnheldDice();
    // All five 5s are drawn, then the held 4s are put back in their sorted positions.
    EXPECT_EQ(roller.Dice, (DiceValues{5, 5, 4, 4, 5}));
    EXPECT_EQ(random.Pending(), 0u);
}

TEST_F(RefusedSubmission, EveryDieKeepsItsOwnRollsLeftWhenTheSortMovesIt) {
    DiceRoller roller(random);
    roller.StartTurn(false);
    // Dice 2 and 4 use all three rolls to land on 4; the others roll less.
    random.QueueFaces({2, 6, 3, 4, 1, 5, 2, 4, 3, 6});
    roller.RollDie(1);
    for (int i = 0; i < 3; ++i) roller.RollDie(2);
    roller.RollDie(3);
    for (int i = 0; i < 3; ++i) roller.RollDie(4);
    for (int i = 0; i < 2; ++i) roller.RollDie(5);
    ASSERT_EQ(roller.Dice, (DiceValues{2, 4, 1, 4, 6}));
    ASSERT_EQ(roller.DieRollsLeft, (std::array<int, 5>{2, 0, 2, 0, 1}));

    Refuse(roller);
    EXPECT_EQ(roller.Dice, (DiceValues{1, 2, 4, 4, 6}));
    // After sorting, 1 (was die 3, 2 left), 2 (was die 1, 2 left), the two 4s (0 left) and 6 (was
    // die 5, 1 left) give 2, 2, 0, 0, 1.
    EXPECT_EQ(roller.DieRollsLeft, (std::array<int, 5>{2, 2, 0, 0, 1}));
    const int counts[] = {2, 2, 0, 0, 1};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(roller.RollButtonCount(k), counts[k - 1]);
        EXPECT_EQ(roller.RollButtonShown(k), k != 3 && k != 4);
    }

    // The 4s have no rolls left and stay; the dice that had rolls still have them.
    random.QueueFaces({6, 6, 6, 6, 6});
    // Positions 3 and 4 hold the 4s with no rolls left; they return 4 and draw nothing. The five
    // 6s go to dice 1, 1, 2, 2 and 5.
    EXPECT_EQ(roller.RollDie(3), 4);
    EXPECT_EQ(roller.RollDie(4), 4);
    EXPECT_EQ(roller.RollDie(1), 6);
    EXPECT_EQ(roller.RollDie(1), 6);
    EXPECT_EQ(roller.RollDie(2), 6);
    EXPECT_EQ(roller.RollDie(2), 6);
    EXPECT_EQ(roller.RollDie(5), 6);
    EXPECT_EQ(roller.Dice, (DiceValues{6, 6, 4, 4, 6}));
    EXPECT_EQ(random.Pending(), 0u);
}

TEST_F(RefusedSubmission, UnrolledZerosMoveToTheFrontAndTheRolledDieTakesItsAllowanceAlong) {
    DiceRoller roller(random);
    roller.StartTurn(false);
    random.QueueFaces({5});
    roller.RollDie(2);

    Refuse(roller);
    // The four unrolled dice sort ahead of the 5, so position 5 inherits die 2's remaining two
    // rolls.
    EXPECT_EQ(roller.Dice, (DiceValues{0, 0, 0, 0, 5}));
    EXPECT_EQ(roller.DieRollsLeft, (std::array<int, 5>{3, 3, 3, 3, 2}));

    random.QueueFaces({1, 2, 3, 4, 6});
    // Position 2 is now an unrolled die with three rolls, taking 1, 2 and 3. Its fourth call
    // returns 3 without drawing, and position 5 takes the last two faces, 4 and 6.
    for (int face : {1, 2, 3}) EXPECT_EQ(roller.RollDie(2), face);
    EXPECT_EQ(roller.RollDie(2), 3);
    EXPECT_EQ(roller.RollDie(5), 4);
    EXPECT_EQ(roller.RollDie(5), 6);
    EXPECT_EQ(roller.RollDie(5), 6);
    EXPECT_EQ(random.Pending(), 0u);
}

TEST_F(RefusedSubmission, EqualValuesKeepTheirOrderAndTheirOwnHolds) {
    DiceRoller roller(random);
    roller.StartTurn(true);
    random.QueueFaces({3, 3, 1, 3, 2});
    roller.RollUnheldDice();
    roller.SetHold(2, true);  // the middle one of the three 3s

    Refuse(roller);
    // The three 3s were dice 1, 2 and 4 and land at positions 3, 4 and 5 in that order, so the
    // held die 2 becomes position 4.
    EXPECT_EQ(roller.Dice, (DiceValues{1, 2, 3, 3, 3}));
    EXPECT_EQ(roller.HoldFlags, (std::array<bool, 5>{false, false, false, true, false}));
}

TEST_F(RefusedSubmission, EachOfSeveralEqualDiceKeepsItsOwnHold) {
    struct Case {
        DiceValues faces;
        int held;  // the die number held before the submission
        std::array<bool, 5> holds;
    };
    // For example, 5, 2, 5, 1, 4 sorts to 1, 2, 4, 5, 5. Die 3, the second 5, ends at position 5,
    // and die 1, the first 5, at position 4.
    const Case cases[] = {
        {{3, 3, 1, 3, 2}, 1, {false, false, true, false, false}},  // first of three 3s
        {{3, 3, 1, 3, 2}, 4, {false, false, false, false, true}},  // last of three 3s
        {{5, 2, 5, 1, 4}, 1, {false, false, false, true, false}},  // first of two 5s
        {{5, 2, 5, 1, 4}, 3, {false, false, false, false, true}},  // second of two 5s
        {{4, 4, 2, 4, 4}, 2, {false, false, true, false, false}},  // second of four 4s
        {{6, 6, 6, 6, 6}, 5, {false, false, false, false, true}},  // five of a kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.faces) + " holding die " + std::to_string(c.held));
        // Every case uses all five faces it queues, so the shared source starts each case with
        // nothing pending.
        DiceRoller roller(random);
        roller.StartTurn(true);
        // QueueFaces takes ints, so the int16 faces are copied into a vector first.
        random.QueueFaces(std::vector<int>(c.faces.begin(), c.faces.end()));
        roller.RollUnheldDice();
        roller.SetHold(c.held, true);

        Refuse(roller);
        EXPECT_EQ(roller.HoldFlags, c.holds);
    }
}

TEST(DiceRoller, AcceptedSubmissionScoresTheSortedDiceLikeSubmitToCategory) {
    ScriptedRandom random;
    DiceRoller roller(random);
    roller.StartTurn(true);
    random.QueueFaces({3, 2, 3, 2, 3});
    roller.RollUnheldDice();
    PlayerCard card;
    InitializePlayer(card);

    EXPECT_EQ(roller.Submit(Category::FullHouse, card).Outcome, SubmitOutcome::Accepted);
    EXPECT_EQ(card.FullHouse, "25");
    // An accepted submission sorts the dice as well: 3, 2, 3, 2, 3 becomes 2, 2, 3, 3, 3.
    EXPECT_EQ(roller.Dice, (DiceValues{2, 2, 3, 3, 3}));
}

TEST(DiceRoller, OnlyAnExtraFiveOfAKindSetsTheTurnsBonusRoll) {
    struct Case {
        const char* quintokCell;
        std::vector<int> faces;
        SubmitOutcome outcome;
        bool bonusRoll;
    };
    const Case cases[] = {
        {"", {4, 4, 4, 4, 4}, SubmitOutcome::Accepted, false},
        {"50", {4, 4, 4, 4, 4}, SubmitOutcome::AcceptedBonusRoll, true},
        {"50", {4, 4, 4, 4, 5}, SubmitOutcome::Refused, false},
    };
    // When the QUINTOK cell already holds 50, a further five of a kind is accepted with a bonus
    // roll. Four 4s and a 5 are refused instead, and the bonus flag stays false.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("QUINTOK \"") + c.quintokCell + "\", last face " +
                     std::to_string(c.faces.back()));
        ScriptedRandom random;
        DiceRoller roller(random);
        roller.StartTurn(true);
        random.QueueFaces(c.faces);
        roller.RollUnheldDice();
        PlayerCard card;
        InitializePlayer(card);
        card.Quintok = c.quintokCell;

        EXPECT_EQ(roller.Submit(Category::Quintok, card).Outcome, c.outcome);
        EXPECT_EQ(roller.BonusRoll, c.bonusRoll);
    }
}

// Draws the next count values from the source in order, for comparing two sequences.
std::vector<double> Draws(RandomSource& source, int count) {
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) draws.push_back(source.Next());
    return draws;
}

TEST(ClockRandomSource, DrawsFloatsFromZeroUpToButExcludingOne) {
    ClockRandomSource source;
    std::set<int> faces;
    for (int i = 0; i < 600; ++i) {
        const double r = source.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // Truncating r * 6 buckets each draw into 0 to 5. Over 600 draws all six buckets must be
        // hit, which checks spread as well as range.
        faces.insert(static_cast<int>(r * 6));
    }
    EXPECT_EQ(faces.size(), 6u);
}

TEST(ClockRandomSource, TwoReseedsWithinOneClockTickStillLeadToDifferentDraws) {
    // The clock function always returns 42. Two reseeds therefore see the same clock reading, yet
    // the two five-draw sequences must still differ.
    ClockRandomSource source([] { return std::uint64_t{42}; });
    source.Reseed();
    const std::vector<double> first = Draws(source, 5);
    source.Reseed();
    const std::vector<double> second = Draws(source, 5);
    EXPECT_NE(first, second);
}

TEST(ClockRandomSource, TwoSourcesMadeWithinOneClockTickDrawDifferently) {
    const auto frozen = [] { return std::uint64_t{42}; };
    // Both sources read the same frozen clock, yet their draws must differ.
    ClockRandomSource a(frozen);
    ClockRandomSource b(frozen);
    a.Reseed();
    b.Reseed();
    EXPECT_NE(Draws(a, 5), Draws(b, 5));
}

}  // namespace
}  // namespace quintok
