/*
 * Replays each logged turn against a TurnPlan for the card it began with, asking for advice before
 * every roll and at the turn's ending. Each logged action is matched to the expert's list of
 * choices to measure the points it gave away. The gap between the value of the choice made and the
 * best value after the roll it led to is counted as luck, as is any gap in expected score between
 * a player's consecutive turns. RunningTotals needs only the log, and BiggestMistake only a
 * finished review.
 */
#include "game/expert/review.h"

#include <algorithm>
#include <cmath>

#include "game/dice.h"

namespace quintok::expert {

namespace {

// The choice of a list that is what the player did; none when the list has
// no such choice (a log that does not fit the position).
const Choice* FindChoice(const std::vector<Choice>& choices, const Choice& made)
{
    // Matches on the action and its key; holds compare sorted values, as RollChoice and Advise
    // both list them in ascending order. Any close matches a close.
    for (const Choice& choice : choices) {
        if (choice.What != made.What)
            continue;
        switch (made.What) {
        case Action::Hold:
            if (choice.Held == made.Held)
                return &choice;
            break;
        case Action::Roll:
            if (choice.Die == made.Die)
                return &choice;
            break;
        case Action::Score:
        case Action::Bonus:
            if (choice.Scored == made.Scored)
                return &choice;
            break;
        case Action::Close:
            return &choice;
        }
    }
    return nullptr;
}

// The decision that led to a roll: the values kept (collective) or the one
// die rolled (individual).
Choice RollChoice(RollMode mode, const TurnPosition& before, const RollStep& step)
{
    Choice made;
    if (mode == RollMode::Collective) {
        made.What = Action::Hold;
        // Kept are the dice that were not rerolled and had already been rolled, so a first roll
        // keeps nothing.
        for (std::size_t i = 0; i < 5; ++i)
            if (!step.Rolled[i] && before.Dice[i] != 0)
                made.Held.push_back(before.Dice[i]);
        std::sort(made.Held.begin(), made.Held.end());
        return made;
    }
    made.What = Action::Roll;
    const auto rolled = std::count(step.Rolled.begin(), step.Rolled.end(), true);
    // Die is set only when exactly one die was rolled; otherwise it keeps its default, and the
    // match in FindChoice decides whether the decision is known.
    if (rolled == 1)
        made.Die = static_cast<int>(std::find(step.Rolled.begin(), step.Rolled.end(), true)
                                    - step.Rolled.begin()) + 1;
    return made;
}

Choice EndingChoice(const TurnResult& result)
{
    Choice made;
    // A turn that scored no category was closed.
    if (!result.Scored) {
        made.What = Action::Close;
        return made;
    }
    made.What = result.BonusRoll ? Action::Bonus : Action::Score;
    made.Scored = *result.Scored;
    return made;
}

// Weighs one decision and returns the expected points still to come after it.
double Decide(const Advice& advice, const Choice& made, int step, TurnReview& turn)
{
    DecisionReview decision;
    decision.Step = step;
    decision.Best = advice.Value;
    decision.Made = made;
    if (!advice.Choices.empty())
        decision.BestChoice = advice.Choices.front();
    // An unknown choice counts as the best one, so it gives nothing away and is marked Known =
    // false.
    if (const Choice* chosen = FindChoice(advice.Choices, made)) {
        decision.Chosen = chosen->Value;
        decision.Made = *chosen;
    } else {
        decision.Chosen = advice.Value;
        decision.Known = false;
    }
    turn.GivenAway += decision.GivenAway();
    turn.Decisions.push_back(decision);
    // Returned so that the caller can measure the luck of the roll that follows.
    return decision.Chosen;
}

}  // namespace

GameReview ReviewGame(const Table& table, const GameLog& log)
{
    GameReview review;
    const RollMode mode = table.Mode();
    std::array<int, MaxPlayers> turnsPlayed{};
    // Each player's expected final score where their last turn left it.
    std::array<std::optional<double>, MaxPlayers> expected{};
    for (std::size_t index = 0; index < log.Turns.size(); ++index) {
        const TurnLog& played = log.Turns[index];
        if (played.Player < 0 || played.Player >= MaxPlayers)
            continue;
        const CardPosition card = PositionOf(played.Before);
        // Skips cards that fail the checks or whose table value is NaN, that is, positions the
        // table was not solved for.
        if (CheckPosition(card) || std::isnan(table.Value(card)))
            continue;
        const auto p = static_cast<std::size_t>(played.Player);
        TurnReview turn;
        turn.Index = index;
        turn.Player = played.Player;
        // Counts only the reviewed turns of this player, starting from 1.
        turn.Turn = ++turnsPlayed[p];
        turn.TotalBefore = CalculateTotals(played.Before).TotalScore;
        const double points = turn.TotalBefore;

        const TurnPlan plan(table, card);
        TurnPosition position;
        position.Card = card;
        // Advice at the position with no dice rolled gives the turn's full expected value.
        turn.ExpectedBefore = points + plan.Advise(position).Value;
        PlayerReview& player = review.Players[p];
        if (!expected[p]) {
            player.Played = true;
            player.ExpectedStart = turn.ExpectedBefore;
        } else {
            // Whatever separates where the player's last turn left their expected score from where
            // this one begins counts as luck.
            turn.Luck += turn.ExpectedBefore - *expected[p];
        }

        for (std::size_t r = 0; r < played.Rolls.size(); ++r) {
            const RollStep& step = played.Rolls[r];
            const double chosen = Decide(plan.Advise(position), RollChoice(mode, position, step),
                                         static_cast<int>(r), turn);
            if (mode == RollMode::Collective) {
                // Rolls are charged only after the decision is weighed against the position before
                // them.
                position.RollsLeft = std::max(0, position.RollsLeft - 1);
            } else {
                for (std::size_t i = 0; i < 5; ++i)
                    if (step.Rolled[i])
                        position.DieRollsLeft[i] = std::max(0, position.DieRollsLeft[i] - 1);
            }
            position.Dice = step.After;
            // Dice that break the rules end the replay of the rolls.
            if (CheckTurn(mode, position))
                break;  // a log that does not fit the rules: the ending still counts
            // Luck of the roll: a hold valued at 20.0 that lands on a position whose best is 23.5
            // adds 3.5.
            turn.Luck += plan.Advise(position).Value - chosen;
        }
        // The ending is step number Rolls.size(), after the last roll.
        const double left = Decide(plan.Advise(position), EndingChoice(played.Result),
                                   static_cast<int>(played.Rolls.size()), turn);
        turn.ExpectedAfter = points + left;

        // The card after the turn, as the game scored it.
        PlayerCard after = played.Before;
        if (played.Result.Scored) {
            // The logged points go into the scored cell, so totals follow the game's own scoring,
            // not the plan's.
            CellOf(after, *played.Result.Scored) = std::to_string(played.Points);
        }
        turn.TotalAfter = CalculateTotals(after).TotalScore;

        player.GivenAway += turn.GivenAway;
        player.Luck += turn.Luck;
        player.Final = turn.TotalAfter;
        // Saved so the next turn of this player can measure the luck between the two turns.
        expected[p] = turn.ExpectedAfter;
        review.Turns.push_back(std::move(turn));
    }
    return review;
}

std::array<std::vector<int>, MaxPlayers> RunningTotals(const GameLog& log)
{
    std::array<std::vector<int>, MaxPlayers> totals;
    for (const TurnLog& played : log.Turns) {
        if (played.Player < 0 || played.Player >= MaxPlayers)
            continue;
        std::vector<int>& player = totals[static_cast<std::size_t>(played.Player)];
        // The first entry is the total before the player's first logged turn; each turn then adds
        // one.
        if (player.empty())
            player.push_back(CalculateTotals(played.Before).TotalScore);
        PlayerCard after = played.Before;
        if (played.Result.Scored)
            CellOf(after, *played.Result.Scored) = std::to_string(played.Points);
        player.push_back(CalculateTotals(after).TotalScore);
    }
    return totals;
}

std::optional<Mistake> BiggestMistake(const GameReview& review, std::optional<int> player)
{
    std::optional<Mistake> worst;
    // Starts just above zero so rounding gaps are never reported; the strict comparison keeps the
    // first of equal mistakes.
    double most = 1e-6;
    for (std::size_t t = 0; t < review.Turns.size(); ++t) {
        const TurnReview& turn = review.Turns[t];
        if (player && turn.Player != *player)
            continue;
        for (std::size_t d = 0; d < turn.Decisions.size(); ++d) {
            if (turn.Decisions[d].GivenAway() > most) {
                most = turn.Decisions[d].GivenAway();
                worst = Mistake{t, d};
            }
        }
    }
    return worst;
}

}  // namespace quintok::expert
