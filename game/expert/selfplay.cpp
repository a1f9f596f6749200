#include "game/expert/selfplay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/match.h"

namespace quintok::expert {

GameRecord PlayGame(const Table& table, RandomSource& random) {
    Chooser expert(Level::Expert, table.Mode(), 0);
    return PlayGame(table, random, expert);
}

GameRecord PlayGame(const Table& table, RandomSource& random, Chooser& chooser) {
    const bool collective = table.Mode() == RollMode::Collective;
    GameRecord record;
    Match match;
    match.NewGame(1);
    while (!match.IsOver()) {
        if (!match.BeginTurn(0)) throw std::logic_error("the match refused the turn");
        // The roller plays on a copy of the card, as the dice roller window
        // does, and the match scores and charges the turn from its result.
        PlayerCard copy = match.CurrentCard();
        const CardPosition card = PositionOf(copy);
        const TurnPlan plan(table, card);
        DiceRoller roller(random);
        roller.StartTurn(collective);
        std::optional<Category> scored;
        for (bool playing = true; playing;) {
            const Advice advice = plan.Advise(TurnPosition{card, roller.Dice, roller.RollsLeft, roller.DieRollsLeft});
            if (advice.Choices.empty()) throw std::logic_error("no choice in a turn");
            const Choice& taken = advice.Choices[chooser.Choose(advice)];
            switch (taken.What) {
                case Action::Hold: {
                    std::vector<int> keep = taken.Held;
                    for (int k = 1; k <= 5; ++k) {
                        const auto value = roller.Dice[static_cast<std::size_t>(k - 1)];
                        const auto it = std::find(keep.begin(), keep.end(), value);
                        roller.SetHold(k, it != keep.end());
                        if (it != keep.end()) keep.erase(it);
                    }
                    roller.RollUnheldDice();
                    break;
                }
                case Action::Roll:
                    roller.RollDie(taken.Die);
                    break;
                case Action::Score:
                case Action::Bonus: {
                    const SubmitResult result = roller.Submit(taken.Scored, copy);
                    if (!result.Accepted()) throw std::logic_error("the rules refused the choice");
                    scored = result.Scored();
                    playing = false;
                    break;
                }
                case Action::Close:
                    ++record.Closes;
                    playing = false;
                    break;
            }
        }
        const TurnReport report = match.EndTurn(TurnResult{scored, roller.Dice, roller.BonusRoll});
        if (!report.Played) throw std::logic_error("the match refused the turn's result");
        if (report.BonusRoll) ++record.Bonuses;
    }
    const PlayerCard& card = match.Card(0);
    record.Total = CalculateTotals(card).TotalScore;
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
