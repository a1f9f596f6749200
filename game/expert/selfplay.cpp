/*
 * Plays solo games through a Match with a dice roller and a Chooser. For each turn it builds a
 * TurnPlan from the player's card, asks for advice at every dice state, and carries out the chosen
 * hold, roll, score, bonus or close until the turn ends, then hands the result to the match to be
 * scored. PlayGames repeats whole games from seeded dice and sums the totals into a mean, a sample
 * standard deviation and per-game counts. Any refusal by the match or the roller throws
 * std::logic_error.
 */
#include "game/expert/selfplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "game/match.h"

namespace quintok::expert {

GameRecord PlayGame(const Table& table, RandomSource& random) {
    // The seed is never drawn on: at the expert level Choose returns 0 without touching its
    // engine.
    Chooser expert(Level::Expert, table.Mode(), 0);
    return PlayGame(table, random, expert);
}

TurnRecord PlayTurn(Match& match, const Table& table, RandomSource& random, Chooser& chooser) {
    const bool collective = table.Mode() == RollMode::Collective;
    // Throws std::logic_error when the match will not start the next player's turn.
    if (!match.BeginTurn(match.NextPlayer())) throw std::logic_error("the match refused the turn");
    // The roller plays on a copy of the card, as the dice roller window
    // does, and the match scores and charges the turn from its result.
    PlayerCard copy = match.CurrentCard();
    const CardPosition card = PositionOf(copy);
    const TurnPlan plan(table, card);
    DiceRoller roller(random);
    roller.StartTurn(collective);
    // Tells the match which dice were rolled and what all five show after the roll.
    const auto noteRoll = [&](std::array<bool, 5> rolled) { match.NoteRoll(rolled, roller.Dice); };
    TurnRecord record;
    std::optional<Category> scored;
    for (bool playing = true; playing;) {
        const Advice advice = plan.Advise(TurnPosition{card, roller.Dice, roller.RollsLeft, roller.DieRollsLeft});
        if (advice.Choices.empty()) throw std::logic_error("no choice in a turn");
        // The chooser returns an index into the advice, which is sorted best first.
        const Choice& taken = advice.Choices[chooser.Choose(advice)];
        switch (taken.What) {
            case Action::Hold: {
                // The values kept, each on the first die that shows it.
                std::vector<int> keep = taken.Held;
                // Each kept value holds the first die still unmatched that shows it: dice 3, 5, 3,
                // 1, 5 with {3, 5} kept hold dice 1 and 2 and reroll the rest.
                for (int k = 1; k <= 5; ++k) {
                    const auto value = roller.Dice[static_cast<std::size_t>(k - 1)];
                    const auto it = std::find(keep.begin(), keep.end(), value);
                    roller.SetHold(k, it != keep.end());
                    if (it != keep.end()) keep.erase(it);
                }
                std::array<bool, 5> rolled{};
                // Taken before rolling, from the hold flags just set.
                for (std::size_t i = 0; i < 5; ++i) rolled[i] = !roller.HoldFlags[i];
                roller.RollUnheldDice();
                noteRoll(rolled);
                break;
            }
            case Action::Roll: {
                std::array<bool, 5> rolled{};
                // Die numbers run from 1, the array from 0.
                rolled[static_cast<std::size_t>(taken.Die - 1)] = true;
                roller.RollDie(taken.Die);
                noteRoll(rolled);
                break;
            }
            case Action::Score:
            case Action::Bonus: {
                // Submit writes into the copy; the match scores the card from the turn result sent
                // at the end.
                const SubmitResult result = roller.Submit(taken.Scored, copy);
                if (!result.Accepted()) throw std::logic_error("the rules refused the choice");
                scored = result.Scored();
                playing = false;
                break;
            }
            case Action::Close:
                record.Closed = true;
                playing = false;
                break;
        }
    }
    // The match charges the turn and scores the category from this result; a refusal throws
    // std::logic_error.
    const TurnReport report = match.EndTurn(TurnResult{scored, roller.Dice, roller.BonusRoll});
    if (!report.Played) throw std::logic_error("the match refused the turn's result");
    record.BonusRoll = report.BonusRoll;
    return record;
}

GameRecord PlayGame(const Table& table, RandomSource& random, Chooser& chooser) {
    GameRecord record;
    Match match;
    // A one-player game, so card 0 is the only one.
    match.NewGame(1);
    while (!match.IsOver()) {
        const TurnRecord turn = PlayTurn(match, table, random, chooser);
        record.Closes += turn.Closed ? 1 : 0;
        record.Bonuses += turn.BonusRoll ? 1 : 0;
    }
    const PlayerCard& card = match.Card(0);
    record.Total = CalculateTotals(card).TotalScore;
    // The upper bonus counts as earned when the shortfall is 0.
    record.UpperBonus = UpperBonusShortfall(card) == 0;
    return record;
}

PlaySummary PlayGames(const Table& table, int games, std::uint64_t seed, Level level) {
    SeededRandomSource random(seed);
    // The choices draw from a stream of their own, so that the dice of a
    // seed are the same at every level.
    Chooser chooser(level, table.Mode(), seed ^ 0x9E3779B97F4A7C15ull);
    PlaySummary summary;
    summary.Games = games;
    double sum = 0, squares = 0;
    for (int g = 0; g < games; ++g) {
        const GameRecord record = PlayGame(table, random, chooser);
        sum += record.Total;
        squares += static_cast<double>(record.Total) * record.Total;
        summary.Closes += record.Closes;
        summary.Bonuses += record.Bonuses;
        summary.UpperBonuses += record.UpperBonus ? 1 : 0;
    }
    // With no games, the summary keeps its defaults and nothing is divided.
    if (games > 0) {
        summary.Mean = sum / games;
        summary.StandardDeviation =
            games > 1 ? std::sqrt(std::max(0.0, (squares - sum * summary.Mean) / (games - 1))) : 0.0;
        summary.Closes /= games;
        summary.Bonuses /= games;
        summary.UpperBonuses /= games;
    }
    return summary;
}

}  // namespace quintok::expert
